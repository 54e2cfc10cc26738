#include "menu/RatePopup.h"

#include "engine/game_object.h"
#include "engine/url.h"
#include "menu/PopupStages.h"
#include "state/Config.h"
#include "state/GameLinks.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

RatePopup* RatePopup::instance = nullptr;
std::function<bool(const std::string&)> RatePopup::openLink = [](const std::string& url) {
    return eng::OpenURL(url);
};

void RatePopup::Awake() {
    instance = this;
    if (rateLinkAndorid.empty()) rateLinkAndorid = GameLinks::STORE_PAGE;
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener([this] { TouchClose(); });
    if (btnLike) btnLike->OnPointerClickCallBack_Completed.AddListener([this] { TouchLike(); });
    if (popup)
        if (auto* view = popup->GetComponent<TalUIView>())
            view->HideBehavior.onCallback_Completed.AddListener([this] { PopupHideView_Finished(); });
}

void RatePopup::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RatePopup::Start() {
    // Built active so that it wakes with its scene; closed until someone opens it.
    if (!opened_) gameObject()->SetActive(false);
}

void RatePopup::OpenRatePopup() {
    opened_ = true;
    gameObject()->SetActive(true);
    PopupStages::Deactivate({lockGroup, popup, btnClose ? btnClose->gameObject() : nullptr,
                             btnLike ? btnLike->gameObject() : nullptr});
    timeline_.Kill();
    timeline_ = PopupStages::ShowInStages(this, {{0.01f, popup},
                                                 {0.4f, btnClose ? btnClose->gameObject() : nullptr},
                                                 {0.5f, btnLike ? btnLike->gameObject() : nullptr}});
}

void RatePopup::TouchClose() {
    if (lockGroup) lockGroup->SetActive(true);
    PopupStages::HidePart(popup);
    if (popup && !popup->activeSelf()) PopupHideView_Finished();
}

void RatePopup::TouchLike() {
    Config::SetRate();
    if (openLink) openLink(rateLinkAndorid);
    timeline_.Kill();
    gameObject()->SetActive(false);
}

void RatePopup::PopupHideView_Finished() {
    gameObject()->SetActive(false);
}
