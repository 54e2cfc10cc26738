#pragma once
// Behaviour attached to a scene object. Lifecycle, in order:
//   Awake (once, when the object is first active) -> OnEnable -> Start (before its first Update)
//   -> Update / LateUpdate every frame -> OnDisable -> OnDestroy (at the end of the frame of Destroy).
// Objects built inside a ConstructionScope (templates, scene builders) get Awake/OnEnable after the
// whole tree is built, so fields set by the builder are in place when Awake runs.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/pointer_event.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    // The kinds the UI asks every object for, every frame (layout, the draw walk, groups, canvases): a
    // bit each, so GameObject::GetComponent finds them without a dynamic_cast, which walks the class
    // tree and compares type names at each miss. A tagged class says so with kKind and KindOwner.
    enum Kind : std::uint8_t {
        kRectTransform = 1,
        kGraphic = 2,
        kCanvasGroup = 4,
        kRectMask = 8,
        kCanvas = 16,
        kCanvasScaler = 32
    };
    bool IsKind(std::uint8_t kind) const { return (kinds_ & kind) != 0; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults mark the component as one without the hook, so the world stops calling it.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    // For a run that skips idle frames (Engine::SetSkipIdleFrames): true when this frame's Update and
    // LateUpdate would change nothing, asked after the frame's clock has moved. A component with either
    // hook that does not answer keeps every frame running.
    virtual bool FrameIsIdle() const { return false; }
    // For a real-time window, which runs no frame while nothing is due (Engine::SecondsUntilDue):
    // the unscaled seconds Update and LateUpdate can go uncalled and then run once with all the time
    // passed, to the same effect (a timer counting down, a poll, a layout that follows what only a
    // frame can change). Asked after a frame; the default: never while FrameIsIdle(), else at once.
    virtual double SecondsUntilDue() const;
    static constexpr double kNeverDue = std::numeric_limits<double>::infinity();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // 2D trigger overlap reports (collected during the physics step, delivered after it). The defaults
    // mark the component as one without them, so later reports skip it.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) { noTriggerEnter_ = true; }
    virtual void OnTriggerExit2D(Collider2D* /*other*/) { noTriggerExit_ = true; }

    // Pointer on a world collider of this object: down, up (wherever released, after a down here),
    // up over the same collider it went down on, enter, exit.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}

    // Pointer on a UI element of this object (topmost hit wins).
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(float /*wheelDelta*/) {}
    // Whether this component takes UI pointer events at all (graphics that can be hit say yes).
    virtual bool HandlesPointer() const { return false; }

    // Deferred routines owned by this component; they stop when the object is deactivated or destroyed.
    // The routine runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Adds what a tester needs to see of this component to the object's dump entry
    // (sprite name, sorting layer, text, interactable, ...).
    virtual void Describe(nlohmann::json& /*entry*/) const {}

    // Called when this object's transform (or an ancestor's) changes, for components that watch it.
    virtual void OnTransformChanged() {}

    template <class T = Component> Ref<T> ref() {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

protected:
    void MarkKind(std::uint8_t kind) { kinds_ |= kind; }
    // Opt in to OnTransformChanged (engine components such as colliders use it).
    void WatchTransform();
    // For an Update that only reacts to fingers: from the next frame on, Update is not called until a
    // frame begins with a finger down (Input::touchCount() > 0), and then in its usual place again.
    void SleepUntilPointerDown() { sleepsUntilPointer_ = true; }

private:
    friend class GameObject;
    friend class World;
    friend class Physics2D;
    bool watchesTransform_ = false;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    bool awakeQueued_ = false;
    bool startQueued_ = false;
    bool noUpdate_ = false;     // Update is not overridden: off the world's update list
    bool noLateUpdate_ = false; // the same for LateUpdate
    bool noTriggerEnter_ = false, noTriggerExit_ = false;
    bool sleepsUntilPointer_ = false;
    std::uint8_t kinds_ = 0;
    std::uint64_t serial_ = 0; // attach order, which is the order of the update lists
};

} // namespace eng
