#pragma once
// The gallery's sample popup: the popup pattern with nothing else in it. It holds the game in PAUSE
// while open, shows its panel and then its buttons one after another, and closes on any of them.
#include <string>

#include "ui/PopupBase.h"

class TalUIButton;
namespace eng {
class Text;
}

class GalleryPopup : public PopupBase {
public:
    TalUIButton* btnClose = nullptr;
    TalUIButton* btnOk = nullptr;
    TalUIButton* btnBuy = nullptr;
    eng::Text* txtMessage = nullptr;

    // Delays of the staged opening, seconds from the opening.
    static constexpr float TIME_SHOW_PANEL = 0.1f;
    static constexpr float TIME_SHOW_OK = 0.3f;
    static constexpr float TIME_SHOW_BUY = 0.4f;
    static constexpr float TIME_SHOW_CLOSE = 0.6f;

    GalleryPopup() { stateWhileOpen = Config::GAME_STATE::PAUSE; }

    void OpenGalleryPopup(const std::string& message);
    void TouchClose();
    void TouchOk();
    void TouchBuy();

    void Awake() override;

private:
    void InitViews();
    void InitView_ShowView();

    std::string message_;
};
