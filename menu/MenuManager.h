#pragma once
// The menu scene's controller: brings its buttons in one after another, shows the level to play and
// the coins, opens the settings, rating, level list, chest and shop, and starts "Play".
#include <functional>

#include "engine/component.h"
#include "ui/PopupTimeline.h"

namespace eng {
class GameObject;
class Text;
class Image;
} // namespace eng
class TalUIButton;
class Menu_CoinGroup;
class SettingPopup;
class RatePopup;
class LevelPopup;

class MenuManager : public eng::Component {
public:
    static thread_local MenuManager* instance;

    TalUIButton* btnSetting = nullptr;
    TalUIButton* btnShop = nullptr;
    TalUIButton* btnPlay = nullptr;
    TalUIButton* btnLevel = nullptr;
    TalUIButton* btnChest = nullptr;
    eng::Text* txtLevel = nullptr;
    Menu_CoinGroup* coinGroup = nullptr;
    eng::GameObject* logo = nullptr;
    eng::GameObject* lockGroup = nullptr;
    SettingPopup* settingPopup = nullptr;
    RatePopup* ratePopup = nullptr;
    LevelPopup* levelPopup = nullptr;
    // The chest's progress toward CHEST_STAR_MAX (a filled image and its "n/15" label).
    eng::Image* imgChestProgress = nullptr;
    eng::Text* txtChestProgress = nullptr;
    // The chest button's idle animation (the chest's own, set by the scene); a gentle wobble without one.
    std::function<void()> chestIdleAnimation;

    // Time after the start at which each part comes in, and the logo's endless bob.
    static constexpr float LOGO_BOB = -30, LOGO_BOB_SECONDS = 1;

    void Awake() override;
    void Start() override;
    // Keeps the chest's progress current while the chest and rewards change it.
    void Update() override;
    void OnDestroy() override;

    void OpenPopupLevel();
    void OpenSettingPopup();
    void TouchSetting();
    void OpenRatePopup();
    void TouchShop();
    void OpenShopCoin();
    void OpenChestPopup(bool isFullStar);
    void TouchChest();
    void TouchLevel();
    void TouchPlay();
    void SelectLevel(int level);
    void HideView();
    void TouchResetScene();
    void SetRewardPpopup_Finished();

    // Draws the chest's progress from the stored chest count.
    void ShowChestProgress();

private:
    void StartIdleAnimations();
    PopupTimeline timeline_;
    bool leaving_ = false;
    float chestRefresh_ = 0;
    int shownChestCount_ = -1;
};
