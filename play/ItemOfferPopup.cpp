/*
 * Presents one power-up offer and wires its two buttons. OpenWith is the way in: it stores the
 * offer in configItemShop, paints picture, count and name from that record, then plays the popup
 * sound and starts the staged entrance. The order matters, because the painting reads only the
 * stored record. A tap on the action button ends in the derived class's TouchAction, a tap on the
 * close button in ClosePopup.
 */
#include "play/ItemOfferPopup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/SoundManager.h"
#include "play/GamePlayManager.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace {
const char* NameOf(Config::SHOPITEM item) {
    switch (item) {
    case Config::SHOPITEM::UNDO:
        return N_("Undo");
    case Config::SHOPITEM::SUGGEST:
        return N_("Hint");
    // Every other type counts as shuffle, as in ShowRewardItem's default, so name and picture
    // agree; a new item type needs a case in both.
    default:
        return N_("Shuffle");
    }
}

eng::GameObject* PartOf(TalUIButton* b) {
    return b ? b->gameObject() : nullptr;
}
} // namespace

ItemOfferPopup::ItemOfferPopup() {
    stateWhileOpen = Config::GAME_STATE::SHOP;
    // The controller is looked up when play is handed back, not when the popup is built, so either
    // may be created first.
    handBackState = [] {
        if (GamePlayManager::instance) GamePlayManager::instance->SetUnPause();
    };
}

void ItemOfferPopup::Awake() {
    PopupBase::Awake();
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchClose(); });
    if (btnWatchAds)
        btnWatchAds->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchAction(); });
}

void ItemOfferPopup::OpenWith(Config::ITEMHELP_TYPE itemType, int price) {
    // Clears the whole record first, so no field of an earlier offer survives into this one.
    configItemShop = {};
    configItemShop.shopItemType = Config::ConvertItemHelpTypeToShopItem(itemType);
    configItemShop.countItem = 1;
    configItemShop.price = price;
    ShowRewardItem();
    InitViews();
}

void ItemOfferPopup::ShowRewardItem() {
    if (icon) {
        switch (configItemShop.shopItemType) {
        case Config::SHOPITEM::UNDO:
            icon->sprite = sprite_Undo;
            break;
        case Config::SHOPITEM::SUGGEST:
            icon->sprite = sprite_Suggest;
            break;
        default:
            icon->sprite = sprite_Shuffle;
            break;
        }
        icon->SetNativeSize();
    }
    if (txtCount) txtCount->text = std::to_string(configItemShop.countItem);
    if (txtTitle) txtTitle->text = NameOf(configItemShop.shopItemType);
}

void ItemOfferPopup::InitViews() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
    if (btnWatchAds) btnWatchAds->SetInteractable(ActionAvailable());
    InitView_ShowView();
}

void ItemOfferPopup::InitView_ShowView() {
    // The waits add up: 0.01 + 0.39 = 0.4 s for the action button, and 0.8 more makes 1.2 s for
    // the close button.
    BeginOpen({popup ? popup->gameObject() : nullptr, PartOf(btnWatchAds), PartOf(btnClose)})
        .Wait(0.01f)
        .Show(popup)
        .Wait(0.39f)
        .Show(PartOf(btnWatchAds))
        .Wait(0.8f)
        .Show(PartOf(btnClose));
}

void ItemOfferPopup::TouchClose() {
    ClosePopup();
}
