// Transform shortcuts: value tweens on a transform channel, bound to the transform's object.
#include "engine/log.h"
#include "engine/transform.h"
#include "tween_system.h"

namespace eng {
namespace {
// Creates the value tween behind all the shortcuts here and fills the fields they share. With a
// null transform it logs an error, returns nullptr and leaves `out` as it was, so a caller must
// test the result before it touches the data.
TweenData* Make(Transform* t, TweenChannel channel, int axis, Vec3 end, float duration, Tween& out) {
    if (!t) {
        Log::Error("tween", "transform tween without a transform");
        return nullptr;
    }
    TweenSystemImpl& sys = Tweening();
    std::uint32_t index = sys.Create(TweenKind::Value);
    TweenData& d = sys.At(index);
    d.channel = channel;
    d.axis = static_cast<std::int8_t>(axis);
    // An axis of 0 or more animates one float; -1 animates all three components together.
    d.dims = axis >= 0 ? 1 : 3;
    // A single-axis end sits in the first channel whatever its axis: DOMoveY(t, 5, 1) stores {5,
    // 0, 0, 0} with axis 1.
    d.endInput = {{end.x, end.y, end.z, 0}};
    d.duration = std::max(0.0f, duration);
    d.transform = t;
    d.target = t;
    d.link = TweenLink(t);
    out = sys.Handle(index);
    // The pointer stays good after more tweens are created, because slots live in chunks that do
    // not move.
    return &d;
}

Tween Move(Transform* t, TweenChannel channel, int axis, Vec3 end, float duration) {
    Tween out;
    Make(t, channel, axis, end, duration, out);
    return out;
}

// Marks the tween as a rotation once Make has filled the rest. When Make fails there is no slot to
// mark and the caller gets a default Tween.
Tween Rotate(Transform* t, TweenChannel channel, Vec3 end, float duration, RotateMode mode) {
    Tween out;
    if (TweenData* d = Make(t, channel, -1, end, duration, out)) {
        d->rotation = true;
        d->rotate = mode;
    }
    return out;
}

// Here `end` carries the punch vector, so endInput holds a punch and not a destination; the punch
// flag tells the two apart.
Tween Punch(Transform* t, TweenChannel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
    Tween out;
    if (TweenData* d = Make(t, channel, -1, punch, duration, out)) {
        d->punch = true;
        d->vibrato = vibrato;
        d->elasticity = elasticity;
    }
    return out;
}
} // namespace

Tween DOMove(Transform* t, Vec3 endWorld, float duration) {
    return Move(t, TweenChannel::Position, -1, endWorld, duration);
}
Tween DOMoveX(Transform* t, float endWorldX, float duration) {
    return Move(t, TweenChannel::Position, 0, {endWorldX, 0, 0}, duration);
}
// The Y target goes in the x field because Make keeps a single-axis end in the first channel.
Tween DOMoveY(Transform* t, float endWorldY, float duration) {
    return Move(t, TweenChannel::Position, 1, {endWorldY, 0, 0}, duration);
}
Tween DOLocalMove(Transform* t, Vec3 endLocal, float duration) {
    return Move(t, TweenChannel::LocalPosition, -1, endLocal, duration);
}
Tween DOLocalMoveX(Transform* t, float endLocalX, float duration) {
    return Move(t, TweenChannel::LocalPosition, 0, {endLocalX, 0, 0}, duration);
}
Tween DOLocalMoveY(Transform* t, float endLocalY, float duration) {
    return Move(t, TweenChannel::LocalPosition, 1, {endLocalY, 0, 0}, duration);
}
Tween DORotate(Transform* t, Vec3 endDegrees, float duration, RotateMode mode) {
    return Rotate(t, TweenChannel::Euler, endDegrees, duration, mode);
}
Tween DOLocalRotate(Transform* t, Vec3 endDegrees, float duration, RotateMode mode) {
    return Rotate(t, TweenChannel::LocalEuler, endDegrees, duration, mode);
}
Tween DOScale(Transform* t, Vec3 endScale, float duration) {
    return Move(t, TweenChannel::LocalScale, -1, endScale, duration);
}
// One number serves all three axes: 2 gives an end of {2, 2, 2}.
Tween DOScale(Transform* t, float endScale, float duration) {
    return Move(t, TweenChannel::LocalScale, -1, {endScale, endScale, endScale}, duration);
}
// Uses the local channel, so the punch is in the parent's space, unlike DOMove, which takes a
// world position.
Tween DOPunchPosition(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, TweenChannel::LocalPosition, punch, duration, vibrato, elasticity);
}
Tween DOPunchRotation(Transform* t, Vec3 punchDegrees, float duration, int vibrato, float elasticity) {
    return Punch(t, TweenChannel::LocalEuler, punchDegrees, duration, vibrato, elasticity);
}
Tween DOPunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, TweenChannel::LocalScale, punch, duration, vibrato, elasticity);
}

} // namespace eng
