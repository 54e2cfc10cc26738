#include "play/ItemOfferPopup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/SoundManager.h"
#include "play/GamePlayManager.h"
#include "play/PopupParts.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace {
const char* NameOf(Config::SHOPITEM item) {
    switch (item) {
    case Config::SHOPITEM::UNDO:
        return "Undo";
    case Config::SHOPITEM::SUGGEST:
        return "Hint";
    default:
        return "Shuffle";
    }
}
} // namespace

void ItemOfferPopup::Awake() {
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener([this] { TouchClose(); });
    if (btnWatchAds) btnWatchAds->OnPointerClickCallBack_Completed.AddListener([this] { TouchAction(); });
    if (auto* view = popup ? popup->GetComponent<TalUIView>() : nullptr)
        view->HideBehavior.onCallback_Completed.AddListener([this] { HidePopup_Finished(); });
}

void ItemOfferPopup::OpenWith(Config::ITEMHELP_TYPE itemType, int price) {
    configItemShop = {};
    configItemShop.shopItemType = Config::ConvertItemHelpTypeToShopItem(itemType);
    configItemShop.countItem = 1;
    configItemShop.price = price;
    ShowRewardItem();
    gameObject()->SetActive(true);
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
    if (txtPrice) txtPrice->text = std::to_string(configItemShop.price);
}

void ItemOfferPopup::InitViews() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
    PopupParts::SetActive(lockGroup, false);
    PopupParts::SetActive(popup, false);
    PopupParts::SetActive(btnWatchAds, false);
    PopupParts::SetActive(btnClose, false);
    if (btnWatchAds) btnWatchAds->SetInteractable(ActionAvailable());
    InitView_ShowView();
}

void ItemOfferPopup::InitView_ShowView() {
    showViews_.Kill();
    showViews_ = eng::Tweens::NewSequence(this);
    showViews_.InsertCallback(0.01f, [this] { PopupParts::Show(popup); });
    showViews_.InsertCallback(0.4f, [this] {
        PopupParts::SetActive(btnWatchAds, false);
        PopupParts::Show(btnWatchAds);
    });
    showViews_.InsertCallback(1.2f, [this] {
        PopupParts::SetActive(btnClose, false);
        PopupParts::Show(btnClose);
    });
}

void ItemOfferPopup::TouchClose() {
    PopupParts::SetActive(lockGroup, true);
    PopupParts::Hide(popup);
}

void ItemOfferPopup::ClosePopup() {
    if (GamePlayManager::instance) GamePlayManager::instance->SetUnPause();
    gameObject()->SetActive(false);
}
