/*
 * Remembers an owning object or component and tells whether it still lives.
 */
#include "engine/owner_link.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace eng {

OwnerLink::OwnerLink(GameObject* object) : bound_(true) {
    if (!object) return;
    weak_ = object->weak_from_this();
    object_ = object;
}

OwnerLink::OwnerLink(Component* component) : bound_(true) {
    if (!component) return;
    weak_ = component->weak_from_this();
    component_ = component;
    object_ = component->gameObject();
}

OwnerLink::OwnerLink(const Transform* transform) : OwnerLink(transform ? transform->gameObject() : nullptr) {}

bool OwnerLink::Alive() const {
    // An unbound link has no owner to lose; one built from null is bound but has an empty weak
    // pointer, so it is not alive.
    if (!bound_) return true;
    // Must come first: the raw pointers may dangle once this has expired.
    if (weak_.expired()) return false;
    return !(object_ && object_->IsDestroyed()) && !(component_ && component_->IsDestroyed());
}

} // namespace eng
