/*
 * Keeps a text equal to the coin balance: a listener added in Awake follows changes, and each
 * enable redraws from the current balance.
 */
#include "rewards/CoinLabel.h"

#include <string>

#include "engine/lang.h"
#include "engine/owner_link.h"
#include "engine/ui/text.h"
#include "state/Config.h"
#include "ui/FitText.h"

void CoinLabel::Awake() {
    // Read before fitting can shrink the font; a size already set is kept.
    if (txtCoinSize <= 0 && txtCoin) txtCoinSize = txtCoin->fontSize;
    eng::OwnerLink owner(this);
    listener_ = Config::OnChangeCoin.AddListener([this, owner](int coin) {
        if (owner.Alive()) Show(coin);
    });
}

void CoinLabel::OnEnable() {
    Show(Config::currCoin);
}

void CoinLabel::OnDestroy() {
    Config::OnChangeCoin.RemoveListener(listener_);
}

void CoinLabel::Show(int coin) {
    FitText::Set(txtCoin, eng::Lang::Number(coin), txtCoinSize);
}
