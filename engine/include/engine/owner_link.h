#pragma once
// A weak tie to whoever asked for a later call (a tween, an event listener, an advert's callback):
// once the owner is destroyed the call is dropped. An empty link has no owner and is always alive.
#include <memory>

#include "engine/ref.h"

namespace eng {

class GameObject;
class Component;
class Transform;

class OwnerLink {
public:
    OwnerLink() = default;
    OwnerLink(GameObject* object);         // until the object is destroyed
    OwnerLink(Component* component);       // until the component or its object is destroyed
    OwnerLink(const Transform* transform); // until the transform's object is destroyed
    template <class T> OwnerLink(const std::weak_ptr<T>& owner) : weak_(owner), bound_(true) {}
    template <class T> OwnerLink(const std::shared_ptr<T>& owner) : weak_(owner), bound_(true) {}
    template <class T> OwnerLink(const Ref<T>& owner) : weak_(owner.weak()), bound_(true) {}

    bool bound() const { return bound_; }
    // False once the owner has been destroyed (an unbound link is always alive).
    bool Alive() const;
    // Whether only the world's destroying can end it (an object, a component, a transform, or no
    // owner), rather than the release of some other shared owner.
    bool EndsOnlyByDestroy() const { return !bound_ || object_ != nullptr; }

private:
    std::weak_ptr<const void> weak_;
    const GameObject* object_ = nullptr;
    const Component* component_ = nullptr;
    bool bound_ = false;
};

} // namespace eng
