#pragma once
// The press animation of a TalUIButton: a punch, a state change, or nothing (animator).
#include "engine/ref.h"
#include "engine/uianim/ui_animation.h"
#include "engine/uianim/ui_animation_data.h"

class TalUIButton;

class TalUIButtonBehavior {
public:
    enum class AnimationType { Punch = 0, State = 1, Animator = 2 };

    AnimationType ButtonAnimationType = AnimationType::Punch;
    eng::UIAnimationData uiAnimationData; // the preset to play
    eng::UIAnimation PunchAnimation;      // copy of the preset made for a punch
    eng::UIAnimation StateAnimation;      // copy of the preset made for a state change
    eng::Ref<TalUIButton> button;         // the animated button, set by PlayAnimation

    // Plays the press animation on `target`.
    void PlayAnimation(TalUIButton* target);
    // Seconds the press lasts: a fresh copy's total duration for punch and state; 0 for animator and
    // when the preset holds no description.
    float GetTotalDuration();
};
