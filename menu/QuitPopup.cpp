/*
 * Asks before the program ends. Awake claims the instance and wires the buttons, OpenQuitPopup
 * builds the timeline that brings in the panel and then the buttons, and the Touch handlers either
 * request the quit or close the popup.
 */
#include "menu/QuitPopup.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

thread_local eng::Current<QuitPopup> QuitPopup::instance;

void QuitPopup::Awake() {
    PopupBase::Awake();
    instance.Claim(this);
    if (btnClose) btnClose->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchNo(); });
    if (btnNo) btnNo->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchNo(); });
    if (btnYes) btnYes->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchYes(); });
}

void QuitPopup::Start() {
    // Built active so that it wakes with its scene; closed until opened.
    if (!IsOpen()) gameObject()->SetActive(false);
}

void QuitPopup::OnDestroy() {
    instance.Release(this);
}

void QuitPopup::OpenQuitPopup() {
    // A call while the popup is already open is ignored, so its timeline is not started a second
    // time.
    if (IsOpen() || !eng::Engine::Get().quitPossible()) return;
    auto go = [](TalUIButton* b) { return b ? b->gameObject() : nullptr; };
    // The buttons follow the panel by 0.3 s, and the lock is lifted only after the last of them
    // has been told to show.
    BeginOpen({popup ? popup->gameObject() : nullptr, go(btnClose), go(btnYes), go(btnNo)})
        .Wait(0.01f)
        .Show(popup)
        .Wait(0.3f)
        .Show(go(btnClose))
        .Show(go(btnYes))
        .Show(go(btnNo))
        .Call([this] { SetLock(false); });
}

void QuitPopup::TouchYes() {
    eng::Engine::Get().RequestQuit();
}
