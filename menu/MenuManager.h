#pragma once
// The menu scene's controller: brings its buttons in one after another, shows the level to play and
// the coins, opens the settings, rating, level list, chest and shop, and starts "Play".
#include <functional>

#include "engine/component.h"
#include "engine/current.h"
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
class QuitPopup;
class DailyPopup;

class MenuManager : public eng::Component {
public:
    static thread_local eng::Current<MenuManager> instance;

    TalUIButton* btnSetting = nullptr;
    TalUIButton* btnShop = nullptr;
    TalUIButton* btnPlay = nullptr;
    TalUIButton* btnLevel = nullptr;
    TalUIButton* btnChest = nullptr;
    TalUIButton* btnDaily = nullptr;
    eng::Text* txtLevel = nullptr;
    eng::Text* txtDailyStreak = nullptr; // the running streak, on the Daily button
    Menu_CoinGroup* coinGroup = nullptr;
    eng::GameObject* logo = nullptr;
    eng::GameObject* lockGroup = nullptr;
    SettingPopup* settingPopup = nullptr;
    RatePopup* ratePopup = nullptr;
    LevelPopup* levelPopup = nullptr;
    QuitPopup* quitPopup = nullptr;
    DailyPopup* dailyPopup = nullptr;
    // The chest button's idle animation (StarChestButton::SetAnimation, set by the scene).
    std::function<void()> chestIdleAnimation;

    // Time after the start at which each part comes in, and the logo's endless bob.
    static constexpr float LOGO_BOB = -30, LOGO_BOB_SECONDS = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenPopupLevel();
    void OpenSettingPopup();
    void TouchSetting();
    void OpenRatePopup();
    // Back on the menu with nothing over it: "Quit?" (never where the program cannot end itself).
    void AskToQuit();
    void TouchShop();
    void OpenShopCoin();
    void OpenChestPopup(bool isFullStar);
    void TouchLevel();
    void TouchPlay();
    void SelectLevel(int level);
    // The daily calendar; a day picked there is played.
    void TouchDaily();
    void PlayDaily(int day);
    void HideView();
    void TouchResetScene();
    void SetRewardPpopup_Finished();

private:
    void StartIdleAnimations();
    PopupTimeline timeline_;
    bool leaving_ = false;
};
