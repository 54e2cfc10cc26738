#pragma once
// Sells one unit of a power-up for coins when the player has none left. Stays open after a sale so
// the player can buy again; without enough coins the coin shop opens over it.
#include "engine/current.h"
#include "play/ItemOfferPopup.h"

namespace eng {
class Text;
}

class BuyItemPopup : public ItemOfferPopup {
public:
    static thread_local eng::Current<BuyItemPopup> instance;

    eng::Text* txtPrice = nullptr; // the price on the buy button

    void OpenBuyItemPopup(Config::ITEMHELP_TYPE itemType);
    void TouchBuyItem();

    void Awake() override;
    void OnDestroy() override;

protected:
    void TouchAction() override { TouchBuyItem(); }
};
