#pragma once
// Base of every animated UI element: records the element's start values when it is created (Awake),
// resets them one by one, and runs the channels of a description on the element:
//   position - the RectTransform's anchoredPosition (the Transform's localPosition without one),
//   rotation - the Transform's localEulerAngles (degrees), scale - its localScale,
//   alpha    - the CanvasGroup on the object, else the Graphic on it (nothing without either).
// Tweens run by kind (show, hide, punch, state), so one kind can be stopped without touching another.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/tween.h"
#include "engine/uianim/ui_animation.h"

namespace eng {

template <class T> struct UIChannelRange { T from{}, to{}; };

class UIAnimatedElement : public Component {
public:
    Vec3 startPosition;
    Vec3 startRotation;
    Vec3 startScale{1, 1, 1};
    float startAlpha = 1;

    void Awake() override { UpdateStartValues(); }

    // Puts the element back on all its start values.
    virtual void ResetToStartValues();
    virtual void ResetPosition();
    virtual void ResetRotation();
    virtual void ResetScale();
    virtual void ResetAlpha();
    // Records the element's current values as its start values (called when it is created).
    virtual void UpdateStartValues();

    // Current values of the animated properties.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Vec3 rotation() const;
    void SetRotation(Vec3 degrees);
    Vec3 scale() const;
    void SetScale(Vec3 s);
    float alpha() const;
    void SetAlpha(float a);

    // Stops the running tweens of one kind on this element; complete = true jumps each to its end.
    void StopAnimations(UIAnimationType kind, bool complete = true);
    bool IsAnimating(UIAnimationType kind) const;

    // From and to of each channel of a Show or Hide description, from the start values.
    UIChannelRange<Vec3> MoveRange(const UIAnimation& a) const;
    UIChannelRange<Vec3> RotateRange(const UIAnimation& a) const;
    UIChannelRange<Vec3> ScaleRange(const UIAnimation& a) const;
    UIChannelRange<float> FadeRange(const UIAnimation& a) const;
    // Anchored position that puts the element just off the canvas on that side (or at its centre).
    Vec3 PositionFor(MoveDirection direction, Vec3 customPosition) const;

    // Run one channel from `from` to `to` (the value jumps to `from` at once); kind = a.type.
    // A disabled channel runs nothing and returns an empty handle.
    Tween RunMove(const UIAnimation& a, Vec3 from, Vec3 to);
    Tween RunRotate(const UIAnimation& a, Vec3 from, Vec3 to);
    Tween RunScale(const UIAnimation& a, Vec3 from, Vec3 to);
    Tween RunFade(const UIAnimation& a, float from, float to);
    // Show / Hide in one call: stops that kind, then for each channel computes its range, resets a
    // disabled channel's property to its start value and runs an enabled one.
    void PlayShowOrHide(const UIAnimation& a);
    // Punch of position, rotation and scale around the start values (enabled channels only).
    void RunPunch(const UIAnimation& a);
    // State change of position, rotation, scale and alpha from the start values (enabled channels).
    void RunState(const UIAnimation& a);

private:
    const void* KindTarget(UIAnimationType kind) const { return &kindTargets_[static_cast<int>(kind)]; }
    Tween Configure(Tween t, const UIChannelTiming& c, UIAnimationType kind, bool useEase);
    Tween RunShaped(const UIChannelTiming& c, UIAnimationType kind, std::function<void(float)> apply);
    char kindTargets_[kUIAnimationTypeCount] = {};
};

} // namespace eng
