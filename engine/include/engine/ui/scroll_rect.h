#pragma once
// A vertical scroll area: `content` moves inside `viewport` (which it clips) by drag, with inertia and
// elastic edges, and by the mouse wheel. verticalNormalizedPosition: 0 = bottom, 1 = top.
// Content is usually anchored to the viewport's top with pivot y = 1; its height is set by its owner.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/ui/drag_handler.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component, public UIDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // the object's own RectTransform when left empty
    bool inertia = true;
    float decelerationRate = 0.135f; // share of velocity left after one second
    float elasticity = 0.1f;         // seconds to spring back from beyond an edge
    float scrollSensitivity = 60;    // canvas units per wheel notch
    Event<float> onValueChanged;     // the new normalised position

    // 0 = bottom, 1 = top; content no taller than the viewport reads 1.
    float verticalNormalizedPosition() const;
    // Moves the content (clamped 0..1) and stops any motion.
    void SetVerticalNormalizedPosition(float position);
    // Content offset from the top in units (0 = top aligned, grows as the list scrolls down).
    float scrollOffset() const;
    void SetScrollOffset(float offset);
    // Scrollable distance: content height - viewport height (>= 0).
    float scrollRange() const;
    float velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0; }
    bool dragging() const { return dragging_; }

    // Puts a RectMask2D on the viewport so the list is clipped to it.
    void Start() override;
    void LateUpdate() override;
    bool HandlesPointer() const override { return true; }
    bool HandlesScroll() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(float wheelDelta) override;
    void Describe(nlohmann::json& entry) const override;

    RectTransform* viewRect() const;

private:
    // Content's top in viewport space minus the viewport top (units, > 0 when scrolled down).
    float RawOffset() const;
    void MoveContentBy(float dy);
    void NotifyIfMoved();
    bool dragging_ = false;
    float dragStartOffset_ = 0;
    float dragAccum_ = 0; // pointer travel since the drag began, units (down positive)
    float prevOffset_ = 0;
    float velocity_ = 0; // units per second, positive = offset growing
    float springVelocity_ = 0;
    float lastNotified_ = -1;
};

} // namespace eng
