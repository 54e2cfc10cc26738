/*
 * Scrolls content vertically inside a viewport by changing its anchoredPosition.y, and measures
 * the current offset back from the layout instead of storing it. Offset 0 is the top,
 * scrollRange() the bottom, and anything outside is overshoot. Drag events move the content with
 * rubber-band resistance; LateUpdate then tracks the drag speed, springs an overshoot back or lets
 * the content coast. Movement ends in NotifyIfMoved, which reports the position as 1 at the top
 * and 0 at the bottom.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace eng {
namespace {
// How far content dragged `overshoot` units past an edge actually moves: less and less the further.
float RubberDelta(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overshoot < 0 ? -1.0f : 1.0f;
    // Approaches viewSize without reaching it: in a 100-unit view an overshoot of 100 gives (1 - 1
    // / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame does not make
    // the spring explode.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    return target + (change + temp) * e;
}
} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::Start() {
    RectTransform* view = viewRect();
    if (view && !view->gameObject()->GetComponent<RectMask2D>())
        view->gameObject()->AddComponent<RectMask2D>();
}

float ScrollRect::RawOffset() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return 0;
    Rect view = v->rect();
    Rect local;
    UIMatrix toView;
    c->ComputeLayout(view, local, toView);
    // Content is expected to be a child of the viewport; its top edge in viewport space:
    float contentTop = toView.Apply({0, local.y + local.h}).y;
    // Positive when the content's top is above the view's top: 30 units above means scrolled 30
    // down the list.
    return contentTop - (view.y + view.h);
}

float ScrollRect::scrollRange() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return 0;
    return std::max(0.0f, c->rect().h - v->rect().h);
}

float ScrollRect::scrollOffset() const {
    return RawOffset();
}

void ScrollRect::MoveContentBy(float dy) {
    if (RectTransform* c = content.get()) c->anchoredPosition.y += dy;
}

void ScrollRect::SetScrollOffset(float offset) {
    offset = Mathf::Clamp(offset, 0, scrollRange());
    MoveContentBy(offset - RawOffset());
    // Leftover inertia or spring speed would carry the content off the position just set.
    // prevOffset_ follows too, or a running drag would read the jump as speed.
    velocity_ = springVelocity_ = 0;
    prevOffset_ = RawOffset();
    NotifyIfMoved();
}

float ScrollRect::verticalNormalizedPosition() const {
    float range = scrollRange();
    // Content that fits counts as being at the top, which also avoids a division by zero.
    if (range <= 0) return 1;
    return 1 - RawOffset() / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetScrollOffset((1 - Mathf::Clamp01(position)) * scrollRange());
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    if (!UIGroups::InteractableAt(gameObject())) return;
    dragging_ = true;
    dragStartOffset_ = RawOffset();
    dragAccum_ = 0;
    velocity_ = springVelocity_ = 0;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_) return;
    RectTransform* v = viewRect();
    if (!v || !content) return;
    // Pixels per local unit, so the content keeps up with the finger at any canvas scale: at 2, a
    // 10-pixel move is 5 units.
    float pxPerUnit = v->LocalToScreen().ApplyVector({0, 1}).Length();
    if (pxPerUnit <= 0) return;
    dragAccum_ += -e.delta.y / pxPerUnit; // finger up (screen y falling) scrolls further down the list
    // Worked out from the drag's start, not the current offset; otherwise the rubber-band damping
    // would be applied again on each event.
    float target = dragStartOffset_ + dragAccum_;
    float range = scrollRange();
    // Signed distance past the edge: with a range of 300, 320 gives 20 and -15 gives -15.
    float over = target < 0 ? target : (target > range ? target - range : 0);
    if (over != 0) target = target - over + RubberDelta(over, v->rect().h);
    MoveContentBy(target - RawOffset());
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(float wheelDelta) {
    if (!UIGroups::InteractableAt(gameObject())) return;
    SetScrollOffset(RawOffset() - wheelDelta * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    float dt = Time::unscaledDeltaTime(); // lists keep scrolling while the game is paused
    if (dt <= 0 || !content) return;
    float offset = RawOffset();
    float range = scrollRange();
    float over = offset < 0 ? offset : (offset > range ? offset - range : 0);
    if (dragging_) {
        // Blends towards the latest speed, about a sixth per frame at 60 fps, so a finger that
        // rests before letting go loses its fling.
        if (inertia) velocity_ = Mathf::Lerp(velocity_, (offset - prevOffset_) / dt, std::min(1.0f, dt * 10));
    } else if (over != 0) {
        float target = offset - over;
        float next = SmoothDamp(offset, target, springVelocity_, elasticity, dt);
        // The spring only creeps towards its target, so the last half unit is closed in one step.
        if (std::fabs(next - target) < 0.5f) {
            next = target;
            springVelocity_ = 0;
        }
        velocity_ = 0;
        MoveContentBy(next - offset);
    } else if (inertia && velocity_ != 0) {
        // decelerationRate is the share of speed kept per second, whatever the frame rate: 0.5
        // leaves half after one second.
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_) < 1) velocity_ = 0;
        MoveContentBy(velocity_ * dt);
    }
    prevOffset_ = RawOffset();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    float n = verticalNormalizedPosition();
    if (std::fabs(n - lastNotified_) <= 1e-6f) return;
    lastNotified_ = n;
    onValueChanged.Invoke(n);
}

void ScrollRect::Describe(nlohmann::json& entry) const {
    entry["verticalNormalizedPosition"] = verticalNormalizedPosition();
}

} // namespace eng
