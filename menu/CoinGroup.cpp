/*
 * Shows the coin balance in a text and punches its scale at each refresh. Both components work
 * alike: Start subscribes to Config::OnChangeCoin and shows the balance once, later events reach
 * ShowCoinOn through ShowCoin, and OnDestroy unsubscribes with the stored listener_. The menu one
 * also opens the coin shop from its button.
 */
#include "menu/CoinGroup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui/text.h"
#include "menu/MenuManager.h"
#include "state/Config.h"
#include "ui/FitText.h"
#include "ui/TalUIButton.h"

void CoinGroup::ShowCoinOn(eng::Text* txtCoin, float fullSize) {
    if (!txtCoin) return;
    eng::Transform* t = txtCoin->transform();
    // Stops a punch still running from an earlier change; with the scale reset below, quick
    // changes don't build on a half-finished one.
    eng::Tweens::Kill(t);
    FitText::Set(txtCoin, eng::Lang::Number(Config::currCoin), fullSize);
    t->SetLocalScale({1, 1, 1});
    eng::DOPunchScale(t, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2)
        .SetEase(eng::Ease::InOutBack)
        .SetRelative(true)
        .SetLoops(3, eng::LoopType::Restart)
        .SetDecorative();
}

void CoinGroup::Start() {
    // A positive size set beforehand wins; otherwise the text's own size is taken before ShowCoin
    // first uses it.
    if (txtCoinSize <= 0 && txtCoin) txtCoinSize = txtCoin->fontSize;
    listener_ = Config::OnChangeCoin.AddListener(this, [this](int v) { OnChangeCoin(v); });
    ShowCoin();
}

void CoinGroup::OnDestroy() {
    Config::OnChangeCoin.RemoveListener(listener_);
}

void CoinGroup::ShowCoin() {
    ShowCoinOn(txtCoin, txtCoinSize);
}

// The event's value is ignored, since ShowCoinOn reads Config::currCoin.
void CoinGroup::OnChangeCoin(int) {
    ShowCoin();
}

void Menu_CoinGroup::Start() {
    if (txtCoinSize <= 0 && txtCoin) txtCoinSize = txtCoin->fontSize;
    if (btnAddCoin)
        btnAddCoin->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchAddCoin(); });
    listener_ = Config::OnChangeCoin.AddListener(this, [this](int v) { OnChangeCoin(v); });
    ShowCoin();
}

void Menu_CoinGroup::OnDestroy() {
    Config::OnChangeCoin.RemoveListener(listener_);
}

void Menu_CoinGroup::ShowCoin() {
    CoinGroup::ShowCoinOn(txtCoin, txtCoinSize);
}

void Menu_CoinGroup::OnChangeCoin(int) {
    ShowCoin();
}

void Menu_CoinGroup::TouchAddCoin() {
    if (MenuManager::instance) MenuManager::instance->OpenShopCoin();
}
