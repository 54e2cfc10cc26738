#pragma once
// Building blocks of the reward screens (1080 x 1920 reference units): dimmed roots, touch blockers,
// panels, title ribbons, buttons, the coin pill, and the item pictures and names.
#include <string>

#include "engine/math.h"
#include "state/Config.h"

namespace eng {
class GameObject;
class Transform;
class Text;
} // namespace eng
class TalUIButton;
class TalUIView;

namespace RewardUI {
extern const eng::Color kInk;

// A root for one popup laid out on the reference screen and fitted into the safe area, with a dimmed
// backdrop over the whole screen that takes every touch.
// Behind a screen that shows a result over other panels' labels: even a faint trace of white figures
// reads on the dark ground, so nothing under it shows.
constexpr float kDeepDim = 1.0f;
eng::GameObject* PopupRoot(const std::string& name, eng::Transform* parent, float dim = 0.72f);
// The popup's full-screen touch blocker (clear), off until a transition needs it.
eng::GameObject* LockGroup(eng::Transform* root);
// A rounded gradient card with a white rim.
eng::GameObject* Card(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                      eng::Color top, eng::Color bottom);
// A title ribbon with large outlined text.
eng::Text* Ribbon(eng::Transform* parent, const std::string& text, eng::Vec2 position, float width = 720);
// A text label of a given size and colour, centred on a box.
eng::Text* Text(eng::Transform* parent, const std::string& name, const std::string& text, float size,
                eng::Vec2 box, eng::Vec2 position, eng::Color color, float outline = 0);
// A gradient button with a label and an optional icon to its left; pops in with its view.
TalUIButton* Button(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                    eng::Color top, eng::Color bottom, const std::string& label, const std::string& icon = "",
                    float fontSize = 64);
// The round red close button.
TalUIButton* CloseButton(eng::Transform* parent, eng::Vec2 position);
// The coin balance in a dark pill, kept current.
eng::GameObject* CoinPill(eng::Transform* parent, eng::Vec2 position);
// Picture and name of what an offer or reward gives.
std::string IconFor(Config::SHOPITEM type);
std::string NameFor(Config::SHOPITEM type);
// The green, orange and purple faces of the screens.
struct Face {
    eng::Color top, bottom;
};
extern const Face kGreen, kOrange, kPurple, kBlue;
} // namespace RewardUI
