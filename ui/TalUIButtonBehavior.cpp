/*
 * Plays the press animation on a button and tells how long it lasts, both from a fresh copy of the
 * same animation data, so TalUIButton can time its waits by it. Without data, or in Animator mode,
 * nothing plays and the duration is 0.
 */
#include "ui/TalUIButtonBehavior.h"

#include "ui/TalUIButton.h"

using eng::UIAnimationType;

void TalUIButtonBehavior::PlayAnimation(TalUIButton* target) {
    if (!target) return;
    button = target->ref<TalUIButton>();
    switch (ButtonAnimationType) {
    case AnimationType::Punch:
        if (!uiAnimationData) return;
        PunchAnimation = uiAnimationData.animation()->Copy();
        // Stopped first, then only the channels this punch uses are reset: a quick second tap
        // would otherwise start from a half-punched pose.
        target->StopAnimations(UIAnimationType::Punch, true);
        if (PunchAnimation.move.enabled) target->ResetPosition();
        if (PunchAnimation.rotate.enabled) target->ResetRotation();
        if (PunchAnimation.scale.enabled) target->ResetScale();
        target->RunPunch(PunchAnimation);
        break;
    case AnimationType::State:
        if (!uiAnimationData) return;
        StateAnimation = uiAnimationData.animation()->Copy();
        // Unlike a punch, no reset is made here before the new state runs.
        target->StopAnimations(UIAnimationType::State, true);
        target->RunState(StateAnimation);
        break;
    case AnimationType::Animator:
        break;
    }
}

float TalUIButtonBehavior::GetTotalDuration() {
    if (!uiAnimationData) return 0;
    switch (ButtonAnimationType) {
    case AnimationType::Punch:
        PunchAnimation = uiAnimationData.animation()->Copy();
        return PunchAnimation.TotalDuration();
    case AnimationType::State:
        StateAnimation = uiAnimationData.animation()->Copy();
        return StateAnimation.TotalDuration();
    case AnimationType::Animator:
        break;
    }
    return 0;
}
