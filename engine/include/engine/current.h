#pragma once
// "The current X": the one component of a kind that other code reaches by name (a scene's controller,
// a popup opened from elsewhere, a long-lived manager), as `X::instance`. It is thread-local (each
// engine runs on one thread), claimed by the component when it wakes, released in its OnDestroy, and
// reads as null once the component is gone, so a call never reaches a closed scene's component.
//
//   class MenuManager : public eng::Component {
//   public:
//       static thread_local eng::Current<MenuManager> instance;
//       void Awake() override { instance.Claim(this); }
//       void OnDestroy() override { instance.Release(this); }
//   };
//   if (MenuManager* m = MenuManager::instance) m->OpenPopupLevel();
#include <cstddef>
#include <memory>

#include "engine/component.h"

namespace eng {

template <class T> class Current {
public:
    // The current one, or null (none claimed, released, or its component gone).
    T* get() const { return bound_ && owner_.expired() ? nullptr : current_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    // `self` is the current one from now on (a later one replaces an earlier one).
    void Claim(T* self) {
        current_ = self;
        owner_ =
            self ? std::weak_ptr<const Component>(self->weak_from_this()) : std::weak_ptr<const Component>();
        bound_ = !owner_.expired(); // a component not owned by an object (a test's) is never "gone"
    }
    // `self` becomes the current one unless another, not destroyed, holds it; true when it did.
    bool ClaimIfFree(T* self) {
        T* held = get();
        if (held && held != self && !held->IsDestroyed()) return false;
        Claim(self);
        return true;
    }
    // No current one any more, when `self` was it (OnDestroy).
    void Release(const T* self) {
        if (current_ == self) Clear();
    }
    void Clear() {
        current_ = nullptr;
        owner_.reset();
        bound_ = false;
    }
    // Tests that stand in for a scene.
    Current& operator=(std::nullptr_t) {
        Clear();
        return *this;
    }

private:
    T* current_ = nullptr;
    std::weak_ptr<const Component> owner_;
    bool bound_ = false;
};

} // namespace eng
