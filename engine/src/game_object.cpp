/*
 * Ties game objects and their components to the engine's World. An object keeps its own activity
 * flags, component list and parent links, while creation, lookup, destruction and activation
 * callbacks are handed to the World, and coroutines to the routine scheduler. An object's
 * effective activity is cached in activeInHierarchy_ and has to be refreshed from the top down
 * whenever activeSelf_ changes.
 */
#include "engine/game_object.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/time.h"
#include "routine_scheduler.h"
#include "world.h"

namespace eng {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return Engine::Get().world().CreateObject(name, parent);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    return Engine::Get().world().Find(nameOrPath);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Reads the parent's cached flag rather than climbing to the root, so the parent must be up to
    // date before its children are visited. An active child of an inactive parent gets false here.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    for (Transform* child : transform_.children_)
        child->owner_->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent, activeSelf_ can change while the effective state stays false. The
    // World hears only of an effective change, and by then the whole subtree already holds its new
    // flags.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    bool now = activeInHierarchy();
    if (was != now) Engine::Get().world().PropagateActive(this, now);
}

std::string GameObject::path() const {
    std::string p = name;
    // Climbs from the parent and puts each name in front: "Play" under "Menu" under "UI" gives
    // "UI/Menu/Play".
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        p = t->name() + "/" + p;
    return p;
}

int GameObject::sceneId() const {
    // The root's value counts for its whole tree; a child's own sceneId_ is not consulted.
    const Transform* t = &transform_;
    while (t->parent())
        t = t->parent();
    return t->gameObject()->sceneId_;
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    // The raw pointer is taken before the move empties c. The owner is set and the component
    // listed before the World is told, so OnAttached sees it in place.
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    Engine::Get().world().OnAttached(raw);
}

void GameObject::NotifyTransformChanged() {
    for (auto& c : components_)
        if (c->watchesTransform_ && !c->destroyed_) c->OnTransformChanged();
}

void Destroy(GameObject* object) {
    if (object) Engine::Get().world().QueueDestroy(object);
}
void Destroy(Component* component) {
    if (component) Engine::Get().world().QueueDestroy(component);
}
void Destroy(GameObject* object, float delaySeconds) {
    // The delay becomes an absolute moment on the Time::time() clock.
    if (object) Engine::Get().world().QueueDestroyDelayed(object, Time::time() + delaySeconds);
}
void DontDestroyOnLoad(GameObject* object) {
    Engine::Get().world().MakePersistent(object);
}

ConstructionScope::ConstructionScope() {
    Engine::Get().world().BeginConstruction();
}
ConstructionScope::~ConstructionScope() {
    Engine::Get().world().EndConstruction();
}

// Component members that need the world.
Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}
const std::string& Component::name() const {
    // Gives the returned reference something lasting to refer to when the component has no owner.
    static const std::string none;
    return owner_ ? owner_->name : none;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || destroyed_) return;
    World& world = Engine::Get().world();
    if (enabled) {
        if (owner_->activeInHierarchy()) world.Activate(this);
    } else if (enabledCalled_) {
        // Cleared before OnDisable runs, so a nested deactivation from inside the handler finds
        // the flag already down. A component without the flag set gets no OnDisable.
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::WatchTransform() {
    // Counts a component at most once. Without an owner nothing is marked, so a later call can
    // still register it.
    if (watchesTransform_ || !owner_) return;
    watchesTransform_ = true;
    ++owner_->transformWatchers_;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
        Log::Error("engine",
                   "a routine cannot start on '" + name() + "': its object is inactive or destroyed");
        // The empty handle can be passed to StopCoroutine, which ignores it.
        return {};
    }
    return Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (handle) Engine::Get().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    Engine::Get().routines().StopAllOwnedBy(this);
}

} // namespace eng
