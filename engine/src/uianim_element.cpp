/*
 * Plays show, hide, punch and state animations on one object by tweening its position, rotation,
 * scale and alpha. The stored start values are the resting pose from which ranges and offsets are
 * built, so they have to be captured while the object is at rest. Show and hide tween between two
 * end values, while punch and state run a linear progress from 0 to 1 and shape it into an offset
 * from the resting pose. Tweens are tagged by animation kind, so one kind can be stopped or
 * queried on its own.
 */
#include <cmath>

#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/uianim/ui_animated_element.h"
#include "engine/uianim/ui_animation_data.h"

namespace eng {
namespace {
// Punch shape for eased progress p: oscillates `vibrato` times, decaying to exactly 0 at p = 1;
// the swings back past the start are scaled by the elasticity.
float PunchShape(float p, int vibrato, float elasticity) {
    // With vibrato 1, p = 0.25 gives 1 * 0.75 = 0.75, and p = 0.75 gives -1 * 0.25 = -0.25, which
    // an elasticity of 0.5 reduces to -0.125. A vibrato below 1 counts as 1, since 0 would give no
    // movement at all.
    float s = std::sin(2.0f * kPi * static_cast<float>(vibrato < 1 ? 1 : vibrato) * p) * (1.0f - p);
    return s < 0 ? s * Mathf::Clamp01(elasticity) : s;
}
// State shape: there (0 -> 1) in the first half, back (1 -> 0) in the second.
float RoundTrip(float t) {
    // t = 0.25 gives 0.5, t = 0.5 gives 1 and t = 0.75 gives 0.5 again.
    return 1.0f - std::fabs(2.0f * t - 1.0f);
}
} // namespace

// Reads from the same place SetPosition writes to, so a saved position can be put back. Positions
// are anchored ones on a RectTransform and local ones elsewhere; the two must not be mixed.
Vec3 UIAnimatedElement::position() const {
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) return Vec3(rt->anchoredPosition);
    return transform()->localPosition();
}
void UIAnimatedElement::SetPosition(Vec3 p) {
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
        // Only x and y are written here, so a z offset has no effect on an object with a
        // RectTransform.
        rt->anchoredPosition = p.xy();
        return;
    }
    transform()->SetLocalPosition(p);
}
Vec3 UIAnimatedElement::rotation() const {
    return transform()->localEulerAngles();
}
void UIAnimatedElement::SetRotation(Vec3 degrees) {
    transform()->SetLocalEulerAngles(degrees);
}
Vec3 UIAnimatedElement::scale() const {
    return transform()->localScale();
}
void UIAnimatedElement::SetScale(Vec3 s) {
    transform()->SetLocalScale(s);
}
float UIAnimatedElement::alpha() const {
    // The group comes first because its alpha also reaches the objects below it, whereas a
    // graphic's colour fades that graphic alone. SetAlpha must keep the same order, or a fade
    // would read one value and write another.
    if (auto* g = gameObject()->GetComponent<CanvasGroup>()) return g->alpha;
    if (auto* g = gameObject()->GetComponent<Graphic>()) return g->color.a;
    return 1;
}
// With neither component this does nothing, which matches the constant 1 that alpha() then
// reports.
void UIAnimatedElement::SetAlpha(float a) {
    if (auto* g = gameObject()->GetComponent<CanvasGroup>()) {
        g->alpha = a;
        return;
    }
    if (auto* g = gameObject()->GetComponent<Graphic>()) g->color.a = a;
}

void UIAnimatedElement::ResetToStartValues() {
    ResetPosition();
    ResetRotation();
    ResetScale();
    ResetAlpha();
}
void UIAnimatedElement::ResetPosition() {
    SetPosition(startPosition);
}
void UIAnimatedElement::ResetRotation() {
    SetRotation(startRotation);
}
void UIAnimatedElement::ResetScale() {
    SetScale(startScale);
}
void UIAnimatedElement::ResetAlpha() {
    SetAlpha(startAlpha);
}
// Makes the current pose the resting pose. Called halfway through an animation, it would store the
// half-moved pose, and later animations would return to that.
void UIAnimatedElement::UpdateStartValues() {
    startPosition = position();
    startRotation = rotation();
    startScale = scale();
    startAlpha = alpha();
}

// Reaches the tweens that Configure tagged with this kind; those of other kinds keep running.
void UIAnimatedElement::StopAnimations(UIAnimationType kind, bool complete) {
    Tweens::Kill(KindTarget(kind), complete);
}
bool UIAnimatedElement::IsAnimating(UIAnimationType kind) const {
    return Tweens::IsTweening(KindTarget(kind));
}

// Finds the far end of a move as the start position plus an offset. The box is measured in the
// start pose, so the answer does not depend on where a running animation has currently put the
// element.
Vec3 UIAnimatedElement::PositionFor(MoveDirection direction, Vec3 customPosition) const {
    if (direction == MoveDirection::CustomPosition) return customPosition;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return startPosition; // outside a canvas there is no screen edge to move to
    // The element's screen rectangle in its start pose (pixels, origin top left).
    auto* self = const_cast<UIAnimatedElement*>(this);
    // The current pose is saved before the setters overwrite it, and restored as soon as the box
    // has been measured, so the caller sees no change.
    const Vec3 p = position(), r = rotation(), s = scale();
    self->SetPosition(startPosition);
    self->SetRotation(startRotation);
    self->SetScale(startScale);
    const Rect box = rt->ScreenRect();
    self->SetPosition(p);
    self->SetRotation(r);
    self->SetScale(s);

    const Canvas* canvas = rt->canvas();
    // A missing canvas or a scale of 0 falls back to 1, which keeps the divisions below defined.
    const float k = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f; // px per unit
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Offsets in canvas units, y up, that take the box just past each screen edge.
    const float left = -(box.x + box.w) / k, right = (w - box.x) / k;
    // With k = 2 on a 1000 x 600 screen, a box at (100, 50) sized 200 x 100 gives left -150, right
    // 450, up 75 and down -275.
    const float up = (box.y + box.h) / k, down = -(h - box.y) / k;
    Vec3 d;
    switch (direction) {
    case MoveDirection::Left:
        d = {left, 0};
        break;
    case MoveDirection::Right:
        d = {right, 0};
        break;
    case MoveDirection::Top:
        d = {0, up};
        break;
    case MoveDirection::Bottom:
        d = {0, down};
        break;
    case MoveDirection::TopLeft:
        d = {left, up};
        break;
    case MoveDirection::TopRight:
        d = {right, up};
        break;
    case MoveDirection::BottomLeft:
        d = {left, down};
        break;
    case MoveDirection::BottomRight:
        d = {right, down};
        break;
    case MoveDirection::Center: {
        Vec2 c = box.Center();
        // The y term is negated because pixels count downwards and canvas units upwards. In the
        // example above the box centre is (200, 100), so the offset is (150, -100).
        d = {(w / 2 - c.x) / k, -(h / 2 - c.y) / k};
        break;
    }
    // Already answered by the early return at the top.
    case MoveDirection::CustomPosition:
        break;
    }
    return startPosition + d;
}

// Hide leaves the resting pose and Show arrives at it, so a matching pair ends where it began. The
// remaining kinds move by a relative amount.
UIChannelRange<Vec3> UIAnimatedElement::MoveRange(const UIAnimation& a) const {
    Vec3 away = PositionFor(a.move.direction, a.move.customPosition);
    if (a.type == UIAnimationType::Hide) return {startPosition, away};
    if (a.type == UIAnimationType::Show) return {away, startPosition};
    return {startPosition, startPosition + a.move.by};
}
// Follows the same scheme as MoveRange, but the far end comes straight from the preset as angles
// instead of from a screen edge.
UIChannelRange<Vec3> UIAnimatedElement::RotateRange(const UIAnimation& a) const {
    if (a.type == UIAnimationType::Hide) return {startRotation, a.rotate.to};
    if (a.type == UIAnimationType::Show) return {a.rotate.from, startRotation};
    return {startRotation, startRotation + a.rotate.by};
}
UIChannelRange<Vec3> UIAnimatedElement::ScaleRange(const UIAnimation& a) const {
    if (a.type == UIAnimationType::Hide) return {startScale, a.scale.to};
    if (a.type == UIAnimationType::Show) return {a.scale.from, startScale};
    return {startScale, startScale + a.scale.by};
}
UIChannelRange<float> UIAnimatedElement::FadeRange(const UIAnimation& a) const {
    if (a.type == UIAnimationType::Hide) return {startAlpha, a.fade.to};
    if (a.type == UIAnimationType::Show) return {a.fade.from, startAlpha};
    return {startAlpha, startAlpha + a.fade.by};
}

// Applies the settings that all channels share. Shaped tweens pass useEase = false because their
// callbacks call ChannelProgress themselves; easing here as well would apply the curve twice.
Tween UIAnimatedElement::Configure(Tween t, const UIChannelTiming& c, UIAnimationType kind, bool useEase) {
    if (useEase && !c.customCurve.empty()) {
        // The lambda owns a copy of the timing, since it is called long after the reference c may
        // have gone.
        UIChannelTiming timing = c;
        t.SetEase([timing](float p) { return ChannelProgress(timing, p); });
    } else {
        t.SetEase(useEase ? c.ease : Ease::Linear);
    }
    t.SetDelay(c.startDelay);
    // A loop count below 1 is played as a single pass.
    t.SetLoops(c.loops < 1 ? 1 : c.loops, c.loopType);
    t.SetUpdate(UIAnimator::ignoreTimeScale);
    t.SetTarget(KindTarget(kind));
    return t;
}

Tween UIAnimatedElement::RunMove(const UIAnimation& a, Vec3 from, Vec3 to) {
    if (!a.move.enabled) return {};
    // Set at once and not at the first step, so a delayed show already waits at its far end
    // instead of sitting in the resting pose, and the getter below has `from` to read.
    SetPosition(from);
    Tween t = Tweens::To([this] { return position(); }, [this](Vec3 v) { SetPosition(v); }, to,
                         a.move.duration, TweenLink(this));
    return Configure(t, a.move, a.type, true);
}
Tween UIAnimatedElement::RunRotate(const UIAnimation& a, Vec3 from, Vec3 to) {
    if (!a.rotate.enabled) return {};
    SetRotation(from);
    Tween t = Tweens::To([this] { return rotation(); }, [this](Vec3 v) { SetRotation(v); }, to,
                         a.rotate.duration, TweenLink(this));
    return Configure(t, a.rotate, a.type, true);
}
Tween UIAnimatedElement::RunScale(const UIAnimation& a, Vec3 from, Vec3 to) {
    if (!a.scale.enabled) return {};
    SetScale(from);
    Tween t = Tweens::To([this] { return scale(); }, [this](Vec3 v) { SetScale(v); }, to, a.scale.duration,
                         TweenLink(this));
    return Configure(t, a.scale, a.type, true);
}
Tween UIAnimatedElement::RunFade(const UIAnimation& a, float from, float to) {
    if (!a.fade.enabled) return {};
    SetAlpha(from);
    Tween t = Tweens::To([this] { return alpha(); }, [this](float v) { SetAlpha(v); }, to, a.fade.duration,
                         TweenLink(this));
    return Configure(t, a.fade, a.type, true);
}

// Starts all enabled channels together. A channel that is off goes back to its start value, so
// nothing left by an earlier animation remains: after a fade-out, a show that only moves still
// gets its start alpha back.
void UIAnimatedElement::PlayShowOrHide(const UIAnimation& a) {
    // Comes before any value is set, because a running tween of this kind would keep writing to
    // the same properties. Tweens of other kinds are not stopped here.
    StopAnimations(a.type, true);
    auto m = MoveRange(a);
    if (!a.move.enabled) ResetPosition();
    RunMove(a, m.from, m.to);
    auto r = RotateRange(a);
    if (!a.rotate.enabled) ResetRotation();
    RunRotate(a, r.from, r.to);
    auto s = ScaleRange(a);
    if (!a.scale.enabled) ResetScale();
    RunScale(a, s.from, s.to);
    auto f = FadeRange(a);
    if (!a.fade.enabled) ResetAlpha();
    RunFade(a, f.from, f.to);
}

// A 0 -> 1 progress tween whose every step hands the linear progress to `apply`.
Tween UIAnimatedElement::RunShaped(const UIChannelTiming& c, UIAnimationType kind,
                                   std::function<void(float)> apply) {
    Tween t = Tweens::To([] { return 0.0f; }, std::move(apply), 1.0f, c.duration, TweenLink(this));
    return Configure(t, c, kind, false);
}

// Swings each enabled channel around its start value. The shape is 0 at progress 1, so with an
// ease that ends at 1 the element comes back to rest exactly. Fade takes no part in a punch.
void UIAnimatedElement::RunPunch(const UIAnimation& a) {
    const UIAnimationType kind = UIAnimationType::Punch;
    if (a.move.enabled) {
        UIMoveChannel c = a.move;
        RunShaped(c, kind, [this, c](float t) {
            // The offset is added to the start position, not the current one, so steps do not pile
            // up. With by.x = 10 and a shape of 0.75, x is the start plus 7.5.
            SetPosition(startPosition + c.by * PunchShape(ChannelProgress(c, t), c.vibrato, c.elasticity));
        });
    }
    if (a.rotate.enabled) {
        UIVectorChannel c = a.rotate;
        RunShaped(c, kind, [this, c](float t) {
            SetRotation(startRotation + c.by * PunchShape(ChannelProgress(c, t), c.vibrato, c.elasticity));
        });
    }
    if (a.scale.enabled) {
        UIVectorChannel c = a.scale;
        RunShaped(c, kind, [this, c](float t) {
            SetScale(startScale + c.by * PunchShape(ChannelProgress(c, t), c.vibrato, c.elasticity));
        });
    }
}

void UIAnimatedElement::RunState(const UIAnimation& a) {
    const UIAnimationType kind = UIAnimationType::State;
    if (a.move.enabled) {
        UIMoveChannel c = a.move;
        RunShaped(c, kind, [this, c](float t) {
            SetPosition(startPosition + c.by * ChannelProgress(c, RoundTrip(t)));
        });
    }
    if (a.rotate.enabled) {
        UIVectorChannel c = a.rotate;
        RunShaped(c, kind, [this, c](float t) {
            SetRotation(startRotation + c.by * ChannelProgress(c, RoundTrip(t)));
        });
    }
    if (a.scale.enabled) {
        // The copy is captured by the lambda, which runs after this call has returned. The scale
        // offset is added, not multiplied: a start of 1 with by = 0.2 peaks at 1.2.
        UIVectorChannel c = a.scale;
        RunShaped(c, kind,
                  [this, c](float t) { SetScale(startScale + c.by * ChannelProgress(c, RoundTrip(t))); });
    }
    if (a.fade.enabled) {
        UIFadeChannel c = a.fade;
        RunShaped(c, kind,
                  [this, c](float t) { SetAlpha(startAlpha + c.by * ChannelProgress(c, RoundTrip(t))); });
    }
}

} // namespace eng
