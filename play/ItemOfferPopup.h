#pragma once
// What the buy-item and free-item popups share: one power-up offered with its picture and count, a
// panel that comes in by stages (the action button at 0.4 s, the close button at 1.2 s), play held
// in SHOP while open and handed back (SetUnPause) when the panel's exit animation ends.
#include <string>

#include "state/Config.h"
#include "state/ConfigItemShopData.h"
#include "ui/PopupBase.h"

namespace eng {
class Image;
class Text;
} // namespace eng

class TalUIButton;

class ItemOfferPopup : public PopupBase {
public:
    TalUIButton* btnClose = nullptr;
    TalUIButton* btnWatchAds = nullptr; // buy (buy-item) or watch the video (free-item)
    eng::Image* icon = nullptr;
    eng::Text* txtCount = nullptr;
    eng::Text* txtTitle = nullptr; // the power-up's name on the title band
    std::string sprite_Undo, sprite_Suggest, sprite_Shuffle;
    ConfigItemShopData configItemShop;

    ItemOfferPopup();

    // The offer's picture, name and count.
    void ShowRewardItem();
    // Hides every part, then brings them in.
    void InitViews();
    void InitView_ShowView();
    void TouchClose();

    void Awake() override;

protected:
    // Stores the offer, shows it and opens the popup.
    void OpenWith(Config::ITEMHELP_TYPE itemType, int price);
    // The action button after its press animation.
    virtual void TouchAction() = 0;
    // Whether the action button takes taps when the popup opens.
    virtual bool ActionAvailable() { return true; }
};
