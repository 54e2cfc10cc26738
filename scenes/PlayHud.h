#pragma once
// Building blocks of the play scene's heads-up display (1080 x 1920 reference units).
#include <string>

#include "engine/math.h"

namespace eng {
class RoundedPanel;
class GameObject;
class Transform;
class Text;
class Image;
class RoundedPanel;
} // namespace eng

class CoinGroup;
class GamePlayManager;
class StarGroup;
class TalUIButton;

namespace PlayHud {
extern const char* const kFont;

// A rounded panel with a soft shadow on `go`.
eng::RoundedPanel* Panel(eng::GameObject* go, eng::Color color, float radius, float shadow = 14);
// A rounded gradient picture made once under `name`, for faces drawn through an Image.
std::string GradientSprite(const std::string& name, int w, int h, float radius, eng::Color top,
                           eng::Color bottom, float outline = 0,
                           eng::Color outlineColor = eng::Color::Black());
// A text label stretched over `parent`.
eng::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text, float size,
                 eng::Color color, float outline = 0);
// An element anchored at one point of `parent`.
eng::GameObject* Element(const std::string& name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 size,
                         eng::Vec2 position = {});
// An image element (sprite path), not a touch target.
eng::Image* Picture(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    eng::Vec2 size, eng::Vec2 position = {});
// Adds the animated view (pops in) to an element.
void AddView(eng::GameObject* element);
// A round-cornered animated button with an icon; the click sound plays when it is pressed.
TalUIButton* IconButton(const std::string& name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 position,
                        float side, eng::Color face, eng::Color faceBottom, const std::string& icon);
// The level label at the top.
eng::Text* LevelLabel(eng::Transform* parent);
// A coin balance on a pill, the coin at its left (the menu's label: it follows every change while it
// lives). `size` in reference units; the texts scale with its height.
CoinGroup* CoinPill(eng::Transform* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size,
                    eng::Vec2 position);
// The star meter under the level label.
StarGroup* StarMeter(eng::Transform* parent);
// The three power-up buttons, their badges, padlocks and tutorial overlays, wired into `gpm`;
// `barAbove`: how far the slot bar's centre stands above the buttons' row.
void ItemButtons(eng::Transform* parent, GamePlayManager* gpm, float barAbove);
} // namespace PlayHud
