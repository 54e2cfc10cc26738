/*
 * Offers the rating link and records the answer. OpenRatePopup stages the panel, the close button
 * and the like button, and unlocks at the end. Closing goes through the normal exit, while liking
 * stores the answer, opens the link and finishes the close directly.
 */
#include "menu/RatePopup.h"

#include "engine/game_object.h"
#include "engine/url.h"
#include "state/Config.h"
#include "state/GameLinks.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<RatePopup> RatePopup::instance;
std::function<bool(const std::string&)> RatePopup::openLink = [](const std::string& url) {
    return eng::OpenURL(url);
};

void RatePopup::Awake() {
    PopupBase::Awake();
    instance.Claim(this);
    // A link set before Awake is kept; only an empty one falls back to the store page.
    if (rateLinkAndorid.empty()) rateLinkAndorid = GameLinks::STORE_PAGE;
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchClose(); });
    if (btnLike) btnLike->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchLike(); });
}

void RatePopup::Start() {
    // Built active so that it wakes with its scene (and `instance` is set); closed until opened.
    if (!IsOpen()) gameObject()->SetActive(false);
}

void RatePopup::OnDestroy() {
    instance.Release(this);
}

void RatePopup::OpenRatePopup() {
    eng::GameObject* close = btnClose ? btnClose->gameObject() : nullptr;
    eng::GameObject* like = btnLike ? btnLike->gameObject() : nullptr;
    BeginOpen({popup ? popup->gameObject() : nullptr, close, like})
        .Wait(0.01f)
        .Show(popup)
        .Wait(0.39f)
        .Show(close)
        .Wait(0.1f)
        .Show(like)
        .Call([this] { SetLock(false); });
}

void RatePopup::TouchClose() {
    ClosePopup();
}

void RatePopup::TouchLike() {
    // Stored before the link is opened and whatever openLink returns, so a page that fails to open
    // still counts as rated.
    Config::SetRate();
    if (openLink) openLink(rateLinkAndorid);
    // Gone at once, without the exit animation.
    timeline().Kill();
    FinishClose();
}
