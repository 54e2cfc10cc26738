/*
 * Sells a power-up unit for coins, one per touch. Opening writes the price on the button and
 * passes the same constant to the shared offer code; a touch then tries to spend configItemShop's
 * price, and the result picks between telling the play controller and opening the coin shop.
 */
#include "play/BuyItemPopup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/text.h"
#include "play/GamePlayManager.h"
#include "play/PopupParts.h"
#include "state/Config.h"
#include "ui/RewardScreens.h"

thread_local eng::Current<BuyItemPopup> BuyItemPopup::instance;

void BuyItemPopup::Awake() {
    // When the instance is already taken, this popup destroys itself and returns before the base
    // class sets it up.
    if (!instance.ClaimIfFree(this)) {
        eng::Destroy(this);
        return;
    }
    ItemOfferPopup::Awake();
}

void BuyItemPopup::OnDestroy() {
    instance.Release(this);
}

void BuyItemPopup::OpenBuyItemPopup(Config::ITEMHELP_TYPE itemType) {
    if (txtPrice) txtPrice->text = std::to_string(Config::COIN_PRICE_ITEM);
    OpenWith(itemType, Config::COIN_PRICE_ITEM);
}

void BuyItemPopup::TouchBuyItem() {
    if (Config::Spend(configItemShop.price, {configItemShop})) {
        if (GamePlayManager::instance) GamePlayManager::instance->SetFreeItem_Success();
        PopupParts::Toast(N_("Buy Success!"));
    } else {
        PopupParts::Toast(N_("Not enough Coin!"));
        RewardScreens::instance().OpenShopPopup(); // the coin shop, over this popup
    }
}
