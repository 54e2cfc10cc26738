#pragma once
// Coin displays: the balance, bouncing on every change. CoinGroup is the plain label; Menu_CoinGroup
// adds the "+" button that opens the coin shop. Each listens to Config::OnChangeCoin from its start
// until it is destroyed.
#include "engine/component.h"

namespace eng {
class Text;
}
class TalUIButton;

class CoinGroup : public eng::Component {
public:
    eng::Text* txtCoin = nullptr;
    float txtCoinSize = 0; // the balance's full size (taken from the label at start); long ones shrink

    void Start() override;
    void OnDestroy() override;

    // Shows Config::currCoin and restarts the bounce from scale 1.
    void ShowCoin();
    void OnChangeCoin(int coinValue);

    // The shared drawing of both displays: the balance, shrunk from `fullSize` to fit its box.
    static void ShowCoinOn(eng::Text* txtCoin, float fullSize);

private:
    int listener_ = 0;
};

class Menu_CoinGroup : public eng::Component {
public:
    TalUIButton* btnAddCoin = nullptr;
    eng::Text* txtCoin = nullptr;
    float txtCoinSize = 0;

    void Start() override;
    void OnDestroy() override;

    void ShowCoin();
    void OnChangeCoin(int coinValue);
    // Opens the coin shop of the menu.
    void TouchAddCoin();

private:
    int listener_ = 0;
};
