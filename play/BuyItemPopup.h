#pragma once
// Sells one unit of a power-up for coins when the player has none left. Stays open after a sale so
// the player can buy again; without enough coins the coin shop opens over it.
#include "play/ItemOfferPopup.h"

class BuyItemPopup : public ItemOfferPopup {
public:
    static BuyItemPopup* instance;

    void OpenBuyItemPopup(Config::ITEMHELP_TYPE itemType);
    void TouchBuyItem();
    void HidePopup_Finished() override;

    void Awake() override;
    void OnDestroy() override;

protected:
    void TouchAction() override { TouchBuyItem(); }
};
