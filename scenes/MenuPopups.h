#pragma once
// The menu's popups built into a scene under `parent` (a stretched UI element). The play scene builds
// the rating popup with the same function.
namespace eng {
class Transform;
}
class SettingPopup;
class RatePopup;
class LevelPopup;
class QuitPopup;

SettingPopup* BuildSettingPopup(eng::Transform* parent);
RatePopup* BuildRatePopup(eng::Transform* parent);
LevelPopup* BuildLevelPopup(eng::Transform* parent);
// "Quit?" with Yes and No, for back on the menu.
QuitPopup* BuildQuitPopup(eng::Transform* parent);
