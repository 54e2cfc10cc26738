#pragma once
// Building blocks of the menu's screens and popups in the house style (1080 x 1920 reference units):
// cream rounded panels with a ribbon title, round icon buttons, pill buttons with a label.
#include <string>

#include "engine/math.h"

namespace eng {
class GameObject;
class Transform;
class Text;
} // namespace eng
class TalUIButton;

namespace MenuWidgets {

extern const eng::Color kInk;   // dark brown text on cream
extern const eng::Color kCream; // panel face

// A popup's parts: the root (dimmed, stretched over the parent), its panel (pops in and out), the body
// to put content on, the close button on the panel's corner and the full-screen touch blocker.
struct PopupParts {
    eng::GameObject* root = nullptr;
    eng::GameObject* panel = nullptr;
    eng::Transform* body = nullptr;
    TalUIButton* btnClose = nullptr;
    eng::GameObject* lockGroup = nullptr;
};
PopupParts PopupFrame(eng::Transform* parent, const std::string& name, const std::string& title,
                      eng::Vec2 size);

// The screen's canvas and its safe-area root, where a scene's interface goes.
eng::Transform* CanvasRoot();

// A full-screen clear image that takes every touch (a lockGroup), inactive.
eng::GameObject* LockGroup(eng::Transform* parent);

// A pill-shaped button with a label (and an icon on its left when given).
TalUIButton* PillButton(eng::Transform* parent, const std::string& name, const std::string& label,
                        eng::Vec2 position, eng::Vec2 size, eng::Color top, eng::Color bottom,
                        const std::string& icon = "", eng::Vec2 anchor = {0.5f, 0.5f});

// A wrapped paragraph of text.
eng::Text* Paragraph(eng::Transform* parent, const std::string& name, const std::string& text,
                     eng::Vec2 position, eng::Vec2 size, float fontSize, eng::Color color);

// Colours of the house buttons.
namespace Colors {
extern const eng::Color greenTop, greenBottom, orangeTop, orangeBottom, blueTop, blueBottom, redTop,
    redBottom, purpleTop, purpleBottom;
}

} // namespace MenuWidgets
