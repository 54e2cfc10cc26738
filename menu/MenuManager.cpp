/*
 * Brings the menu in step by step, answers its buttons and leaves for "Play". Awake loads the
 * player state that Start then shows, and Start wires the buttons, hides the parts and runs the
 * timeline that brings them back. The popups open through their own pointers, each skipped when
 * unset, while the shop and chest go through RewardScreens. Play, a chosen level and a daily game
 * all leave through HideView, which starts one load.
 */
#include "menu/MenuManager.h"

#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/CoinGroup.h"
#include "menu/DailyPopup.h"
#include "menu/LevelPopup.h"
#include "menu/MusicManager.h"
#include "menu/PlayerStateLoad.h"
#include "menu/QuitPopup.h"
#include "menu/RatePopup.h"
#include "menu/SettingPopup.h"
#include "menu/SoundManager.h"
#include "state/Config.h"
#include "ui/KeyFocus.h"
#include "ui/RewardScreens.h"
#include "ui/TalUIButton.h"

thread_local eng::Current<MenuManager> MenuManager::instance;

namespace {
const char* kLog = "menu";
eng::GameObject* ObjectOf(TalUIButton* b) {
    return b ? b->gameObject() : nullptr;
}
void OnTap(TalUIButton* b, std::function<void()> f) {
    if (b) b->OnPointerClickCallBack_Completed.AddListener(std::move(f));
}
} // namespace

void MenuManager::Awake() {
    instance.Claim(this);
    eng::Time::SetTargetFrameRate(60);
    // Done in Awake so that Start finds the music setting, the level and the streak ready in
    // Config.
    LoadSavedPlayerState();
}

void MenuManager::OnDestroy() {
    instance.Release(this);
}

void MenuManager::Start() {
    if (Config::isMusic && MusicManager::instance) MusicManager::instance->PlayMusicBG();
    OnTap(btnSetting, [this] { TouchSetting(); });
    OnTap(btnShop, [this] { TouchShop(); });
    OnTap(btnPlay, [this] { TouchPlay(); });
    OnTap(btnLevel, [this] { TouchLevel(); });
    KeyFocus::BackUnanswered().AddListener(this, [this] { AskToQuit(); });
    OnTap(btnDaily, [this] { TouchDaily(); });
    if (txtLevel) txtLevel->text = eng::Lang::Format("Level:%d", {Config::currLevel});
    if (txtDailyStreak) txtDailyStreak->text = std::to_string(Config::GetDailyCalendar().Streak());
    // Back from a daily game: its calendar again, once the menu is in.
    const bool openCalendar = DailyPopup::openAtMenuStart;
    // Cleared at once, or each later menu start would open the calendar too; the local copy
    // carries the answer to the end of the timeline.
    DailyPopup::openAtMenuStart = false;

    eng::GameObject* coins = coinGroup ? coinGroup->gameObject() : nullptr;
    // Everything is hidden first, so that each part can make its entrance. lockGroup is not in the
    // timeline: it stays off until HideView.
    for (eng::GameObject* part :
         {lockGroup, ObjectOf(btnSetting), ObjectOf(btnShop), coins, ObjectOf(btnPlay), ObjectOf(btnLevel),
          ObjectOf(btnChest), ObjectOf(btnDaily), logo})
        if (part) part->SetActive(false);
    timeline_.Restart(this);
    // The waits add up: settings and coins at 0.1 s, shop and chest at 0.3, logo at 0.45, levels
    // at 0.5, Play at 0.75, Daily at 0.85, and the last call at 1.0.
    timeline_.Wait(0.1f)
        .Call([] {
            if (SoundManager::instance) SoundManager::instance->PlaySound_ShowView();
        })
        .Show(ObjectOf(btnSetting))
        .Show(coins)
        .Wait(0.2f)
        .Show(ObjectOf(btnShop))
        .Show(ObjectOf(btnChest))
        .Wait(0.15f)
        .Show(logo)
        .Wait(0.05f)
        .Show(ObjectOf(btnLevel))
        .Wait(0.25f)
        .Show(ObjectOf(btnPlay))
        .Wait(0.1f)
        .Show(ObjectOf(btnDaily))
        .Wait(0.15f)
        .Call([this, openCalendar] {
            // Held back until the entrances have been started, so that the bob does not compete
            // with the logo's own. The calendar opens last, over a menu that is in place.
            StartIdleAnimations();
            if (openCalendar) TouchDaily();
        });
}

void MenuManager::AskToQuit() {
    // Only over the bare menu: Play takes taps only when nothing covers it.
    if (quitPopup && btnPlay && KeyFocus::Reachable(btnPlay->gameObject())) quitPopup->OpenQuitPopup();
}

void MenuManager::StartIdleAnimations() {
    if (chestIdleAnimation) chestIdleAnimation();
    if (!logo) return;
    auto* rect = logo->GetComponent<eng::RectTransform>();
    if (!rect) return;
    // Its pixels change as often as it moves a pixel: a step per pixel is all a window draws of it.
    const eng::Canvas* canvas = rect->canvas();
    // LOGO_BOB is negative, so abs gives the distance. 30 units in 1 s at a canvas scale of 2 make
    // 60 pixels a second; without a canvas the scale counts as 1.
    const float pixelsPerSecond =
        std::abs(LOGO_BOB) / LOGO_BOB_SECONDS * (canvas ? canvas->scaleFactor() : 1);
    // Relative and back and forth: a logo at y = 100 glides to 70 and returns, with -1 repeating
    // it without end. The tween is tied to the logo, whose rect both lambdas hold as a bare
    // pointer.
    eng::Tweens::To([rect] { return rect->anchoredPosition.y; },
                    [rect](float y) { rect->anchoredPosition.y = y; }, LOGO_BOB, LOGO_BOB_SECONDS, logo)
        .SetRelative(true)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetTarget(logo)
        .SetDecorative(true, pixelsPerSecond);
}

void MenuManager::OpenPopupLevel() {
    eng::Log::Info(kLog, "OpenPopupLevel");
    if (levelPopup) levelPopup->ShowLevelPopup();
}

void MenuManager::OpenSettingPopup() {
    if (settingPopup) settingPopup->OpenSettingPopup();
}

void MenuManager::TouchSetting() {
    OpenSettingPopup();
}

void MenuManager::OpenRatePopup() {
    if (ratePopup) ratePopup->OpenRatePopup();
}

void MenuManager::TouchShop() {
    OpenShopCoin();
}

void MenuManager::OpenShopCoin() {
    RewardScreens::instance().OpenShopPopup();
}

void MenuManager::OpenChestPopup(bool isFullStar) {
    RewardScreens::instance().OpenChestPopup(isFullStar);
}

void MenuManager::TouchLevel() {
    OpenPopupLevel();
}

void MenuManager::TouchPlay() {
    // Makes no request of its own, unlike SelectLevel and PlayDaily.
    HideView();
}

void MenuManager::SelectLevel(int level) {
    // The request comes before HideView, which starts loading the scene that is to use it.
    Config::RequestLevel(level, LevelFrom::LevelList);
    HideView();
}

void MenuManager::TouchDaily() {
    // Opening an open calendar would replay its entrance and clear its leaving_ flag, so a second
    // call is dropped.
    if (dailyPopup && !dailyPopup->IsOpen()) dailyPopup->OpenDailyPopup();
}

void MenuManager::PlayDaily(int day) {
    Config::RequestDaily(day);
    HideView();
}

void MenuManager::HideView() {
    if (leaving_) return; // one load of "Play" per menu
    leaving_ = true;
    if (SoundManager::instance) SoundManager::instance->PlaySound_HideView();
    // The load is asynchronous and the menu stays on screen meanwhile, so the lock is shown over
    // it until "Play" takes over.
    if (lockGroup) lockGroup->SetActive(true);
    eng::SceneManager::LoadSceneAsync("Play");
}

void MenuManager::TouchResetScene() {
    // Reloads whichever scene is active, by its name.
    eng::SceneManager::LoadScene(eng::SceneManager::ActiveSceneName());
}

void MenuManager::SetRewardPpopup_Finished() {}
