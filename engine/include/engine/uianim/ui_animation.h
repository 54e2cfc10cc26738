#pragma once
// A UI animation description: four channels (move, rotate, scale, fade), each with its own timing.
// What the channels' values mean depends on the description's kind:
//   Show  - each channel runs from its `from` (move: from `direction`) to the element's start value;
//   Hide  - each channel runs from the element's start value to its `to` (move: to `direction`);
//   Punch - move, rotate and scale oscillate around the start value by `by`, ending on it (fade: none);
//   State - each channel goes to start + `by` and back to the start within its duration.
// Descriptions are plain values: copy them freely; presets (ui_animation_data.h) hand out copies.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/tween.h"

namespace eng {

enum class UIAnimationType { Show = 0, Hide = 1, Punch = 2, State = 3 };
constexpr int kUIAnimationTypeCount = 4;

// Where a Show move comes from, or a Hide move goes to.
enum class MoveDirection {
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Center,
    CustomPosition // `customPosition`, in the element's anchored units
};

// Timing and shape shared by all four channels.
struct UIChannelTiming {
    bool enabled = false;
    float startDelay = 0;  // seconds after the animation starts
    float duration = 0.5f; // seconds (one loop)
    Ease ease = Ease::OutQuad;
    // Progress curve as (t, value) keys, linear between them; when not empty it replaces `ease`.
    std::vector<Vec2> customCurve;
    int loops = 1; // loops in all (1 = once)
    LoopType loopType = LoopType::Restart;
    int vibrato = 10;     // Punch: oscillations over the duration
    float elasticity = 1; // Punch: 0..1, how far the swing goes back past the start
};

struct UIMoveChannel : UIChannelTiming {
    MoveDirection direction = MoveDirection::Bottom;
    Vec3 customPosition;
    Vec3 by; // Punch / State offset, anchored units
};

struct UIVectorChannel : UIChannelTiming {
    Vec3 from, to; // Show from / Hide to (rotation in degrees, scale as factors)
    Vec3 by;       // Punch / State offset
};

struct UIFadeChannel : UIChannelTiming {
    float from = 0, to = 0; // Show from / Hide to (alpha 0..1)
    float by = 0;           // State offset
};

struct UIAnimation {
    UIAnimationType type = UIAnimationType::Show;
    UIMoveChannel move;
    UIVectorChannel rotate;
    UIVectorChannel scale;
    UIFadeChannel fade;

    // A copy (descriptions are values; this is for readability at call sites).
    UIAnimation Copy() const { return *this; }
    // At least one channel is enabled.
    bool IsEnabled() const;
    // Smallest start delay among the enabled channels, seconds (0 when none is enabled).
    float StartDelay() const;
    // Largest start delay + duration among the enabled channels, seconds (0 when none is enabled).
    float TotalDuration() const;
};

// Eased progress of a channel for linear progress t (0..1): the custom curve when set, else its ease.
float ChannelProgress(const UIChannelTiming& timing, float t);

} // namespace eng
