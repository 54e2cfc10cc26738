#pragma once
// Weak references to scene objects and components: read as empty once the target is destroyed.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace eng {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : p_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : p_(other.weak()) {}

    // The target, or nullptr once it has been destroyed (objects are freed only at the end of a frame).
    T* get() const { return p_.lock().get(); }
    T* operator->() const {
        T* t = get();
        assert(t && "Ref: target was destroyed or never set");
        return t;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return !p_.expired(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { p_.reset(); }
    const std::weak_ptr<T>& weak() const { return p_; }

private:
    std::weak_ptr<T> p_;
};

} // namespace eng
