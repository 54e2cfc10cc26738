#include "menu/LevelPopup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "menu/PopupStages.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

LevelPopup* LevelPopup::instance = nullptr;
std::function<bool()> LevelPopup::resumeGame;

void LevelPopup::Awake() {
    if (instance && instance != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener([this] { TouchClose(); });
    if (popup)
        if (auto* view = popup->GetComponent<TalUIView>())
            view->HideBehavior.onCallback_Completed.AddListener([this] { HidePopup_Finished(); });
}

void LevelPopup::Start() {
    // Built active so that it wakes with its scene; closed until someone opens it.
    if (!opened_) gameObject()->SetActive(false);
}

void LevelPopup::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelPopup::ShowLevelPopup() {
    opened_ = true;
    gameObject()->SetActive(true);
    PopupStages::Deactivate({lockGroup, popup, btnClose ? btnClose->gameObject() : nullptr});
    if (txtCounStar)
        txtCounStar->text = std::to_string(Config::GetCountStars()) + "/" + std::to_string(STAR_MAX_ALL);
    timeline_.Kill();
    timeline_ = PopupStages::ShowInStages(
        this, {{0.01f, popup}, {0.4f, btnClose ? btnClose->gameObject() : nullptr}});
}

void LevelPopup::SelectLevel(const InfoLevel& infoLevel) {
    infoLevelSelect = infoLevel;
    typeAction = LEVELPOPUP_ACTION_TYPE::SelectLevel;
    if (lockGroup) lockGroup->SetActive(true);
    PopupStages::HidePart(popup);
    if (popup && !popup->activeSelf()) HidePopup_Finished();
}

void LevelPopup::TouchClose() {
    typeAction = LEVELPOPUP_ACTION_TYPE::Close;
    if (lockGroup) lockGroup->SetActive(true);
    PopupStages::HidePart(popup);
    if (resumeGame) resumeGame();
    if (popup && !popup->activeSelf()) HidePopup_Finished();
}

void LevelPopup::HidePopup_Finished() {
    if (typeAction == LEVELPOPUP_ACTION_TYPE::SelectLevel) {
        Config::isSelectLevel = true;
        Config::currSelectLevel = infoLevelSelect.level;
        AdsGateway& ads = AdsGateway::instance();
        if (ads.isInterstititalAds_Avaiable())
            ads.ShowInterstitialAd_CallBack(
                this, [](AdsGateway::ADS_CALLBACK_STATE) { eng::SceneManager::LoadScene("Play"); });
        else
            eng::SceneManager::LoadScene("Play");
    }
    gameObject()->SetActive(false);
}
