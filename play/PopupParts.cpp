#include "play/PopupParts.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/lang.h"
#include "state/AdsGateway.h"
#include "ui/NotificationPopup.h"
#include "ui/PopupTimeline.h"
#include "ui/TalUIView.h"

namespace PopupParts {

void Hide(eng::GameObject* part) {
    if (!part) return;
    if (auto* view = part->GetComponent<TalUIView>())
        view->HideView();
    else
        part->SetActive(false);
}

void Hide(eng::Component* part) {
    if (part) Hide(part->gameObject());
}

void SetActive(eng::GameObject* part, bool active) {
    if (part) part->SetActive(active);
}

void SetActive(eng::Component* part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

void Toast(const char* text) {
    if (NotificationPopup::instance) NotificationPopup::instance->AddNotification(text);
}

void OpenActionPanel(PopupTimeline& timeline, eng::GameObject* lockGroup, eng::Component* panel,
                     eng::Component* first, eng::Component* second, eng::Component* alongside) {
    auto part = [](eng::Component* c) { return c ? c->gameObject() : nullptr; };
    SetActive(lockGroup, true);
    timeline.Show(part(panel))
        .Wait(0.1f)
        .Show(part(first))
        .Show(part(alongside))
        .Call([lockGroup] { SetActive(lockGroup, false); })
        .Wait(2.0f)
        .Show(part(second));
}

void WatchVideoFor(eng::Component* owner, eng::GameObject* lockGroup, const char* failToast,
                   std::function<void()> reward) {
    SetActive(lockGroup, true);
    AdsGateway& ads = AdsGateway::instance();
    if (!ads.isRewardAds_Avaiable()) {
        SetActive(lockGroup, false);
        Toast(N_("No Video Available!"));
        return;
    }
    ads.ShowRewardAd_CallBack(
        owner,
        AdsGateway::FirstAnswerOnly([lockGroup, failToast, reward](AdsGateway::ADS_CALLBACK_STATE result) {
            if (result == AdsGateway::ADS_CALLBACK_STATE::SUCCESS) {
                reward();
                return;
            }
            SetActive(lockGroup, false);
            Toast(failToast);
        }),
        "", 0);
}

} // namespace PopupParts
