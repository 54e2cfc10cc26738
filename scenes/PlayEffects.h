#pragma once
// The play screen's match feedback: world bursts and glow over the bar, the combo cue on the canvas.
namespace eng {
class Transform;
}
class MatchFeedback;

// `uiRoot`: the safe area; `comboY`: the combo cue's centre above the screen's bottom (reference units).
MatchFeedback* BuildMatchFeedback(eng::Transform* uiRoot, float comboY);
