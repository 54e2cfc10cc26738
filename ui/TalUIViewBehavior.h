#pragma once
// One entry or exit animation of a TalUIView, with the events the screens listen to.
#include "engine/event.h"
#include "engine/uianim/ui_animation.h"
#include "engine/uianim/ui_animation_data.h"

class TalUIViewBehavior {
public:
    eng::UIAnimationData uIAnimationData; // the preset, set in the scene
    eng::UIAnimation Animation;           // the working copy made by Init
    eng::Event<> onCallback_Start;        // once, when the start delay has passed
    eng::Event<> onCallback_Completed;    // once, when the animation is over

    // Takes a fresh copy of the preset's description (a disabled one when the preset holds none).
    void Init() { Animation = uIAnimationData ? uIAnimationData.animation()->Copy() : eng::UIAnimation(); }
};
