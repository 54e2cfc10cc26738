#pragma once
// Building blocks of the popups' look (1080 x 1920 reference units): the dimmed screen, the card
// with its title band, big buttons with an icon and a label, round icon switches, the corner close.
#include <string>

#include "engine/math.h"

namespace eng {
class GameObject;
class Transform;
class Text;
class Image;
} // namespace eng

class TalUIButton;
class TalUIView;

namespace PopupLook {
struct Colors {
    eng::Color top, bottom;
};
extern const Colors kGreen, kBlue, kOrange, kRed, kPurple;
extern const eng::Color kInk;

// The popup's root: stretched over `parent`, with a dimmed full-screen backdrop that takes every tap.
eng::GameObject* Root(const std::string& name, eng::Transform* parent);
// The touch blocker: transparent, over everything of the popup (add it last).
eng::GameObject* LockGroup(eng::Transform* root);
// Adds an entry and exit animation (pop in, pop out) to `go`.
TalUIView* AddPopView(eng::GameObject* go);
// A cream card with a coloured title band; `title` gets the band's label.
TalUIView* Card(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                const std::string& titleText, eng::Text** title = nullptr);
// A big rounded button: icon at the left, label beside it (label only without icon).
TalUIButton* BigButton(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                       Colors colors, const std::string& icon, const std::string& text,
                       eng::Text** label = nullptr, eng::Image** iconImage = nullptr);
// A round button holding one icon (switches, rate).
TalUIButton* RoundButton(const std::string& name, eng::Transform* parent, float side, eng::Vec2 position,
                         Colors colors, const std::string& icon, eng::Image** iconImage = nullptr);
// The round red close at the card's top right corner.
TalUIButton* CornerClose(eng::Transform* card);
// A text label of `size` at `position` in `parent`.
eng::Text* Line(eng::Transform* parent, const std::string& name, const std::string& text, eng::Vec2 size,
                eng::Vec2 position, float fontSize, eng::Color color, float outline = 0);
} // namespace PopupLook
