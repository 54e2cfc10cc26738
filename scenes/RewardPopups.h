#pragma once
// The reward screens of a scene (prize wheel, star chest, reward popup, coin shop) on a canvas of
// their own above the scene's, with the host that lets the scene's controller open them.
namespace eng {
class Transform;
}
class TalUIButton;

// Builds the screens; `spinButton` (the play screen's wheel button, or nullptr) gets its countdown.
void BuildRewardPopups(TalUIButton* spinButton);
// Registers the prize and reward item templates and reads the screens' data files (once at start).
void RegisterRewardPopups();
