#pragma once
// The house look of a popup, built once so every popup looks the same: a dimmed full-screen
// backdrop, a rounded cream panel with a title band, a round close button on its corner, big
// buttons with an icon and a label or a price, and the transparent lockGroup over all of it.
//
//   PopupLook::Frame f = PopupLook::Build(canvas, "PausePopup", "Paused", {860, 900});
//   auto* pause = f.root->AddComponent<PausePopup2>();
//   pause->lockGroup = f.lockGroup; pause->popup = f.panel; pause->btnClose = f.btnClose;
//   pause->btnHome = PopupLook::BigButton(f.content, "btnHome", {0, -120}, PopupLook::Tone::Blue,
//                                         "Sprite/ui/home", "Home");
#include <string>

#include "engine/math.h"

namespace eng {
class GameObject;
class Transform;
class Text;
} // namespace eng
class TalUIView;
class TalUIButton;
class SwitchLook;

namespace PopupLook {

enum class Tone { Green, Blue, Orange, Red, Purple };

struct Frame {
    eng::GameObject* root = nullptr;      // full screen, inactive; the popup's component goes here
    eng::GameObject* backdrop = nullptr;  // dims the game behind and takes its touches
    TalUIView* panel = nullptr;           // pops in and out
    eng::Text* title = nullptr;           // on the panel's title band
    eng::Transform* content = nullptr;    // the panel's body under the title band
    TalUIButton* btnClose = nullptr;      // on the panel's top right corner (has a TalUIView)
    eng::GameObject* lockGroup = nullptr; // transparent touch blocker, last child of root, off
};

constexpr eng::Vec2 kBigButtonSize{560, 150};

// Adds the pop-in view (and, with `withHide`, the pop-out) to an element.
TalUIView* PopView(eng::GameObject* go, bool withHide);

// A popup's frame under `parent` (a canvas or its safe area). `withClose` false: no close button.
Frame Build(eng::Transform* parent, const std::string& name, const std::string& title, eng::Vec2 panelSize,
            bool withClose = true);

// A big button with `icon` (sprite path, "" for none) and `label`, centred at `position` in `parent`.
// It presses with a punch and has a TalUIView (pops in) for staged showing.
TalUIButton* BigButton(eng::Transform* parent, const std::string& name, eng::Vec2 position, Tone tone,
                       const std::string& icon, const std::string& label, eng::Vec2 size = kBigButtonSize);
// A big button showing a price in coins.
TalUIButton* PriceButton(eng::Transform* parent, const std::string& name, eng::Vec2 position, Tone tone,
                         int price, eng::Vec2 size = kBigButtonSize);
// A round button with an icon, anchored at `anchor` of `parent` (the close button's kind).
TalUIButton* RoundButton(eng::Transform* parent, const std::string& name, eng::Vec2 anchor,
                         eng::Vec2 position, float side, Tone tone, const std::string& icon);
// An on/off switch: a round button whose icon, the picture of what it switches, sits in a half-size
// holder (a picture of its native 256 units shows at 128 on a 200 side) and whose state is a badge on
// its rim (ui/SwitchLook, the one convention for every switch).
SwitchLook* Switch(eng::Transform* parent, const std::string& name, eng::Vec2 position, float side, Tone tone,
                   const std::string& picture);
// Body text in the panel's ink colour, stretched over a strip of `parent`.
eng::Text* BodyText(eng::Transform* parent, const std::string& name, const std::string& text,
                    eng::Vec2 position, eng::Vec2 size, float fontSize = 56);

} // namespace PopupLook
