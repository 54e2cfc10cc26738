#include "rewards/CoinLabel.h"

#include <string>

#include "engine/owner_link.h"
#include "engine/ui/text.h"
#include "state/Config.h"

void CoinLabel::Awake() {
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
    if (txtCoin) txtCoin->text = std::to_string(coin);
}
