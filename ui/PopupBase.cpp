#include "ui/PopupBase.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "ui/TalUIView.h"

void PopupBase::Awake() {
    WirePanel();
}

void PopupBase::WirePanel() {
    if (wired_ || !popup) return;
    wired_ = true;
    // The panel is a child of the popup, so these listeners never outlive it.
    popup->ShowBehavior.onCallback_Completed.AddListener(this, [this] { ShowView_Finished(); });
    popup->HideBehavior.onCallback_Completed.AddListener(this, [this] { HideView_Finished(); });
}

void PopupBase::OnDisable() {
    timeline_.Kill();
}

bool PopupBase::IsLocked() const {
    return lockGroup && lockGroup->activeSelf();
}

void PopupBase::SetLock(bool locked) {
    if (lockGroup) lockGroup->SetActive(locked);
}

PopupTimeline& PopupBase::BeginOpen(std::initializer_list<PopupPart> hiddenParts) {
    gameObject()->SetActive(true);
    WirePanel();
    SetLock(true);
    // The blocker lies over everything the popup holds, whatever was added after it.
    if (lockGroup) lockGroup->transform()->SetAsLastSibling();
    // A second opening while open keeps the state from before the first one.
    if (!open_) stateBefore_ = Config::gameState;
    open_ = true;
    if (stateWhileOpen) Config::gameState = *stateWhileOpen;
    for (const PopupPart& part : hiddenParts)
        if (part.object) part.object->SetActive(false);
    timeline_.Restart(this);
    return timeline_;
}

void PopupBase::ClosePopup() {
    SetLock(true);
    timeline_.Kill();
    // A panel without an exit animation goes at once and reports nothing: finish here.
    if (!popup || !popup->UseHideBehavior) {
        if (popup) popup->HideView();
        HideView_Finished();
        return;
    }
    popup->HideView();
}

void PopupBase::ShowView_Finished() {
    if (unlockWhenShown) SetLock(false);
}

void PopupBase::HideView_Finished() {
    FinishClose();
}

void PopupBase::FinishClose() {
    if (!open_) return;
    open_ = false;
    if (handBackState)
        handBackState();
    else if (stateWhileOpen)
        Config::gameState = stateBefore_;
    SetLock(false);
    gameObject()->SetActive(false);
    OnClose_Finished.Invoke();
}
