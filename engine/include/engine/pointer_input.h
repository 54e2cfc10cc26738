#pragma once
// One pointer model for mouse and touch; dispatches events to UI elements first, then world colliders.
//
// Pointer id 0 is the mouse (its left button); any other id is a finger. Backends and the script
// harness queue raw events; Dispatch() (frame step 2) applies them in order.
//
// World colliders: the hit is the nearest collider under the pointer (Physics2D::OverlapPoint) that
// catches the pointer: plain colliders, and triggers only with receivesPointer set, so a tile's cover
// detector never takes a tap. The object's components get, like the engine's other reports (active,
// not marked for destruction, disabled components included):
// - OnMouseEnter / OnMouseExit as the pointer moves onto or off the hit; the mouse hovers with or without
//   a press, a finger only while it is down (it enters on press and exits on release);
// - OnMouseDown on a press over the collider;
// - on release: OnMouseUpAsButton when released over the collider that got the down, then OnMouseUp to
//   that collider wherever the release happens (downs and ups stay paired).
// A collider switched off hears nothing more (a later release sends it no OnMouseUp, a hover ends
// without OnMouseExit); a destroyed one is forgotten.
//
// UI first: each press, move and release is offered to the installed UIPointerHandler before the world.
// When it consumes the event, the event counts as over no world collider: a press sends no OnMouseDown,
// a move exits the hovered collider, a release sends no OnMouseUpAsButton (OnMouseUp of an earlier
// world down still arrives).
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/pointer_event.h"

namespace eng {

class Collider2D;
class Component;

// Installed by the UI canvas; sees every pointer event before the world colliders do.
struct UIPointerHandler {
    virtual ~UIPointerHandler() = default;
    // Each returns true when the UI consumed the event (over an element that takes touches or a blocker).
    virtual bool OnUIPointerPress(const PointerEventData& data) = 0;
    virtual bool OnUIPointerMove(const PointerEventData& data) = 0;
    virtual bool OnUIPointerRelease(const PointerEventData& data) = 0;
    // Mouse wheel at the pointer position; delta in notches, positive away from the user.
    virtual bool OnUIPointerWheel(Vec2 /*screenPx*/, float /*delta*/) { return false; }
};

struct PointerInputSettings {
    // Movement from the press position after which PointerEventData::dragging is set, pixels.
    float dragThresholdPx = 10.0f;
};

class PointerInput {
public:
    static constexpr int kMouse = 0;

    explicit PointerInput(PointerInputSettings settings = {});
    ~PointerInput();
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // Raw events (screen pixels, origin top left), queued until the next Dispatch.
    void Press(int pointerId, Vec2 screenPx);
    void Move(int pointerId, Vec2 screenPx);
    void Release(int pointerId, Vec2 screenPx);
    // Mouse wheel notches, positive away from the user.
    void Wheel(float delta);

    // Delivers the pointer events queued since the last frame (frame step 2).
    void Dispatch();

    // Screen pixels -> world point, set by the camera; identity by default (tests use world units).
    void SetScreenToWorld(std::function<Vec2(Vec2 screenPx)> convert);
    Vec2 ScreenToWorld(Vec2 screenPx) const;
    // The UI canvas installs itself (not owned); nullptr removes. Remove only clears if it is current.
    void SetUIHandler(UIPointerHandler* handler) { ui_ = handler; }
    void RemoveUIHandler(UIPointerHandler* handler) {
        if (ui_ == handler) ui_ = nullptr;
    }
    UIPointerHandler* uiHandler() const { return ui_; }

    // State after the last Dispatch, read through Input.
    int touchCount() const;                // fingers down, plus one while the mouse button is held
    bool pointerDown(int pointerId) const; // whether that pointer is pressed
    Vec2 mousePosition() const { return mousePosition_; }
    bool anyDown() const { return touchCount() > 0; }
    // No event waiting and no finger down.
    bool quiet() const { return queue_.empty() && touchCount() == 0; }
    bool wentDownThisFrame() const { return wentDown_; }
    bool wentUpThisFrame() const { return wentUp_; }
    // A press this frame from a finger or the mouse (not a key's tap, KeyInput::kKeyPointer).
    bool playerPressed() const { return playerPressed_; }
    float scrollDelta() const { return scroll_; }
    // The world collider the pointer is over, or nullptr (tests, the hand guide).
    Collider2D* hovered(int pointerId) const;

private:
    enum class Kind { Press, Move, Release, Wheel };
    struct Raw {
        Kind kind;
        int pointerId;
        Vec2 position;
        float wheel;
    };
    struct Pointer {
        bool down = false;
        Vec2 position;
        Vec2 pressPosition;
        bool dragging = false;
        std::weak_ptr<Component> downOn;  // collider that got OnMouseDown
        std::weak_ptr<Component> hovered; // collider that got OnMouseEnter
    };

    void Apply(const Raw& e);
    PointerEventData MakeData(int pointerId, const Pointer& p, Vec2 delta) const;
    Collider2D* HitAt(Vec2 screenPx);
    void SetHover(Pointer& p, Collider2D* hit);

    PointerInputSettings settings_;
    std::vector<Raw> queue_;
    std::unordered_map<int, Pointer> pointers_;
    std::function<Vec2(Vec2)> screenToWorld_;
    UIPointerHandler* ui_ = nullptr;
    Vec2 mousePosition_;
    int primaryFinger_ = -1; // the finger the mouse position follows while touching
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool playerPressed_ = false;
    float scroll_ = 0;
};

} // namespace eng
