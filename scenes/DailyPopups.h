#pragma once
// The daily calendar and the trophy room, built into the menu under `parent` (a stretched UI element).
namespace eng {
class Transform;
}
class DailyPopup;

DailyPopup* BuildDailyPopup(eng::Transform* parent);
