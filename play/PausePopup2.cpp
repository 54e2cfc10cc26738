#include "play/PausePopup2.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "menu/MusicManager.h"
#include "menu/SoundManager.h"
#include "play/GamePlayManager.h"
#include "play/PlayExit.h"
#include "play/PopupParts.h"
#include "state/Config.h"
#include "ui/SwitchLook.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace {
// The scene change of a leaving button, at normal speed.
void LeaveTo(bool home) {
    eng::Time::SetTimeScale(1);
    if (home)
        PlayExit::LoadMenu();
    else if (GamePlayManager::instance)
        GamePlayManager::instance->SetReplayGame();
}
} // namespace

void PausePopup2::Awake() {
    PopupBase::Awake(); // the panel's show-completed unlocks, its hide-completed closes
    if (btnHome) btnHome->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchHome(); });
    if (btnRestart)
        btnRestart->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchRestart(); });
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchClose(); });
    if (btnSound) btnSound->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchSound(); });
    if (btnMusic) btnMusic->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchMusic(); });
    if (btnRate) btnRate->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchRate(); });
    ShowIconMusic();
    ShowIconSound();
}

void PausePopup2::OpenPausePopup(int level_) {
    Config::interstitialAd_countPause += 1;
    level = level_;
    ShowViews();
}

void PausePopup2::ShowViews() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
    ShowIconMusic();
    ShowIconSound();
    // The touch blocker stays on until the panel's entry has ended.
    BeginOpen({popup ? popup->gameObject() : nullptr, btnClose ? btnClose->gameObject() : nullptr})
        .Wait(0.1f)
        .Show(popup)
        .Wait(0.2f)
        .Show(btnClose ? btnClose->gameObject() : nullptr);
}

void PausePopup2::TouchClose() {
    stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
    ClosePopup();
}

void PausePopup2::HideView_Finished() {
    switch (stateClosePopup) {
    case STATE_CLOSEPOPUP::CONTINNUE:
        eng::Time::SetTimeScale(1);
        if (GamePlayManager::instance) GamePlayManager::instance->SetUnPause();
        break;
    case STATE_CLOSEPOPUP::RESTART:
        if (GamePlayManager::instance) GamePlayManager::instance->SetReplayGame();
        break;
    case STATE_CLOSEPOPUP::HOME:
        PlayExit::LoadMenu();
        break;
    case STATE_CLOSEPOPUP::LEVELSELECT:
        break;
    }
    FinishClose();
    eng::Time::SetTimeScale(1);
}

void PausePopup2::TouchHome() {
    stateClosePopup = STATE_CLOSEPOPUP::HOME;
    SetLock(true);
    // A player still on level 1 leaves without an advert.
    PlayExit::AfterInterstitial(
        this, [] { LeaveTo(true); }, Config::currLevel >= 2);
}

void PausePopup2::TouchRestart() {
    stateClosePopup = STATE_CLOSEPOPUP::RESTART;
    SetLock(true);
    PlayExit::AfterInterstitial(this, [] { LeaveTo(false); });
}

void PausePopup2::TouchSound() {
    Config::SetSound(!Config::isSound);
    ShowIconSound();
}

void PausePopup2::TouchMusic() {
    MusicManager::ToggleMusic();
    ShowIconMusic();
}

void PausePopup2::TouchRate() {
    if (GamePlayManager::instance) GamePlayManager::instance->OpenRatePopup();
}

void PausePopup2::ShowIconSound() {
    if (switchSound) switchSound->Show(Config::isSound);
}

void PausePopup2::ShowIconMusic() {
    if (switchMusic) switchMusic->Show(Config::isMusic);
}
