#pragma once
// The coin shop's offer rows: a pack sold for coins, the daily free coins, coins for a video.
#include "engine/component.h"
#include "state/ConfigItemShopData.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng
class TalUIButton;

// Sold for coins; can be bought again at once.
class ItemShop : public eng::Component {
public:
    ConfigItemShopData itemShopData;
    eng::Text* txtCounItem = nullptr;
    eng::Text* txtPrice = nullptr;
    TalUIButton* btnBuy = nullptr;

    void Start() override;
    void TouchBuy();
};

// Once per local calendar day.
class ItemShop_FreeCoin : public eng::Component {
public:
    ConfigItemShopData itemShopData;
    eng::Text* txtCounItem = nullptr;
    TalUIButton* btnBuy = nullptr;
    // Once taken, the button says so and the row's title when the next gift comes.
    eng::Text* txtBuy = nullptr;
    eng::Text* txtName = nullptr;

    void Awake() override;

    void Start() override;
    void OnEnable() override { Init_ItemShop(); }
    void Init_ItemShop();
    void TouchBuy();

private:
    float buyFont_ = 0, nameFont_ = 0; // as built: the longer texts shrink from these
};

// One rewarded video each, ten a local calendar day.
class ItemShop_VideoCoin : public eng::Component {
public:
    static constexpr int VIDEOS_PER_DAY = 10;
    ConfigItemShopData itemShopData;
    eng::Text* txtCounItem = nullptr;
    eng::Text* txtCountVideo = nullptr;
    TalUIButton* btnBuy = nullptr;
    eng::GameObject* lockGroup = nullptr;

    void Start() override;
    void OnEnable() override { Init_ItemShop(); }
    void Init_ItemShop();
    void TouchBuy();

private:
    void ShowCount();
};
