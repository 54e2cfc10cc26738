#pragma once
// What the buy-item and free-item popups share: one power-up offered with its picture and count, a
// panel that comes in by stages (the action button at 0.4 s, the close button at 1.2 s), a touch
// blocker, and the closing that hands play back when the panel's exit animation ends.
#include <string>

#include "engine/component.h"
#include "engine/tween.h"
#include "state/Config.h"
#include "state/ConfigItemShopData.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

class TalUIButton;

class ItemOfferPopup : public eng::Component {
public:
    TalUIButton* btnClose = nullptr;
    TalUIButton* btnWatchAds = nullptr; // buy (buy-item) or watch the video (free-item)
    eng::GameObject* popup = nullptr;   // the panel, with its TalUIView
    eng::GameObject* lockGroup = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* txtCount = nullptr;
    eng::Text* txtTitle = nullptr; // the power-up's name over the panel
    eng::Text* txtPrice = nullptr; // the price on the buy button (buy-item only)
    std::string sprite_Undo, sprite_Suggest, sprite_Shuffle;
    ConfigItemShopData configItemShop;

    // The offer's picture, name and count (and price).
    void ShowRewardItem();
    // Hides every part, then brings them in.
    void InitViews();
    void InitView_ShowView();
    void TouchClose();
    // The panel's exit animation has ended.
    virtual void HidePopup_Finished() = 0;

    void Awake() override;

protected:
    // Stores the offer, shows it and opens the popup.
    void OpenWith(Config::ITEMHELP_TYPE itemType, int price);
    // The action button after its press animation.
    virtual void TouchAction() = 0;
    // Whether the action button takes taps when the popup opens.
    virtual bool ActionAvailable() { return true; }
    // Play resumes and the popup goes.
    void ClosePopup();

private:
    eng::Sequence showViews_;
};
