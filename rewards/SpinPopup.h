#pragma once
// The prize wheel: eight prizes shuffled onto the wheel at every opening, a weighted draw of the
// position, five seconds of spin to 45 × the won slot, a tick at every 45-degree boundary, then the
// reward popup. A free spin every 24 hours (by rewarded video) or a paid spin at Config::SPIN_PRICE.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/current.h"
#include "engine/tween.h"
#include "state/ConfigItemShopData.h"
#include "ui/RewardScreens.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng
class TalUIButton;

class SpinPopup : public eng::Component {
public:
    static thread_local eng::Current<SpinPopup> instance;

    TalUIButton* btnClose = nullptr;
    TalUIButton* btnWatchAds = nullptr;
    TalUIButton* btnCoin = nullptr;
    // The wheel's hub: the free spin when it is due, else the paid spin.
    TalUIButton* btnHub = nullptr;
    eng::GameObject* popup = nullptr; // the panel, with a TalUIView
    eng::GameObject* lockGroup = nullptr;
    eng::Transform* spinObj = nullptr; // the disc that turns; the prize positions are its children
    // The prizes: shared records, so a doubled reward shows doubled on the next opening.
    std::vector<std::shared_ptr<ConfigItemShopData>> listDatas;
    std::vector<float> listPercents; // one weight per wheel position
    std::vector<std::shared_ptr<ConfigItemShopData>> listSpinDatas;
    eng::Template spinItem_Coin_Template, spinItem_Undo_Template, spinItem_Suggest_Template,
        spinItem_Shuffle_Template;
    std::vector<eng::Transform*> listItemsPos; // slot order; each has a TalUIView
    int rotateSoundIndex = 0;
    int indexResult = 0;
    bool isSpin = false;

    // Turn for a spin from `currentAngle` (0..360) to rest at 45 × index: −1440 + 45 × index − angle.
    static float SpinTurnDegrees(float currentAngle, int index);
    static constexpr float SPIN_SECONDS = 5;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // `onClosed` (the opener's) runs once the wheel has closed.
    void OpenSpinPopup(std::function<void()> onClosed = {}, PrizeShower showPrize = {});
    void InitViews();
    void InitListItems();
    void InitView_ShowView();
    void TouchClose();
    void TouchSpinCoin();
    void TouchWatchAds();
    void TouchHub();
    void WatchAds_Finished();
    // Draws the prize, pays `price` (0 after a video) with it in one commit and turns the wheel.
    void StartSpin(int price);
    void HidePopup_Finished();

private:
    std::function<void()> onClosed_;
    PrizeShower showPrize_;

public:
    // The disc's angle in [0, 360).
    float WheelAngle() const;

private:
    eng::Sequence showSequence_;
};
