/*
 * Opens the level list with the star total and acts on the player's choice once the list has
 * closed. SelectLevel and TouchClose both record typeAction before calling ClosePopup, because
 * HidePopup_Finished reads it at the end to decide whether to load "Play".
 */
#include "menu/LevelPopup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<LevelPopup> LevelPopup::instance;
std::function<bool()> LevelPopup::resumeGame;

void LevelPopup::Awake() {
    // A second popup removes its own object while another holds the instance, and returns before
    // any button is wired.
    if (!instance.ClaimIfFree(this)) {
        eng::Destroy(gameObject());
        return;
    }
    PopupBase::Awake();
    instance.Claim(this);
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchClose(); });
}

void LevelPopup::Start() {
    // Built active so that it wakes with its scene; closed until someone opens it.
    if (!IsOpen()) gameObject()->SetActive(false);
}

void LevelPopup::OnDestroy() {
    instance.Release(this);
}

void LevelPopup::ShowLevelPopup() {
    eng::GameObject* close = btnClose ? btnClose->gameObject() : nullptr;
    PopupTimeline& t = BeginOpen({popup ? popup->gameObject() : nullptr, close});
    if (txtCounStar)
        txtCounStar->text = std::to_string(Config::GetCountStars()) + "/" + std::to_string(STAR_MAX_ALL);
    // Taps are let in only by this last step, after 0.40 s of waits, since the constructor turns
    // unlockWhenShown off.
    t.Wait(0.01f).Show(popup).Wait(0.39f).Show(close).Call([this] { SetLock(false); });
}

void LevelPopup::SelectLevel(const InfoLevel& infoLevel) {
    infoLevelSelect = infoLevel;
    typeAction = LEVELPOPUP_ACTION_TYPE::SelectLevel;
    ClosePopup();
}

void LevelPopup::TouchClose() {
    typeAction = LEVELPOPUP_ACTION_TYPE::Close;
    ClosePopup();
    // Runs at the tap, without waiting for the list to finish closing; an empty function is
    // skipped.
    if (resumeGame) resumeGame();
}

void LevelPopup::HidePopup_Finished() {
    if (typeAction == LEVELPOPUP_ACTION_TYPE::SelectLevel) {
        // Stored before either load below, so that the request is there when "Play" starts.
        Config::RequestLevel(infoLevelSelect.level, LevelFrom::LevelList);
        AdsGateway& ads = AdsGateway::instance();
        // The advert's result is ignored: "Play" loads whether it succeeded or failed, so a failed
        // advert cannot hold the player here.
        if (ads.isInterstititalAds_Avaiable())
            ads.ShowInterstitialAd_CallBack(
                this, [](AdsGateway::ADS_CALLBACK_STATE) { eng::SceneManager::LoadScene("Play"); });
        else
            eng::SceneManager::LoadScene("Play");
    }
    FinishClose();
}
