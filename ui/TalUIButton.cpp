/*
 * Takes a tap through its checks, then starts the holds, the start event, the press animation and
 * the completion wait, all timed by the behavior's total duration. The interactable flag lives on
 * the engine's Button when the object has one, otherwise in ownInteractable_. The timed hold
 * writes it through SetFlag, while SetInteractable first cancels a running hold.
 */
#include "ui/TalUIButton.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/uianim/ui_clock.h"
#include "menu/SoundManager.h"
#include "ui/SettingTalUIButton.h"
#include "ui/TalUIButtonGate.h"

using eng::UIAnimationType;

void TalUIButton::Awake() {
    eng::UIAnimatedElement::Awake();
    // The manager is looked up at each tap, so a press without one is merely silent.
    OnPointerClickCallBack_Start.AddListener([] {
        if (SoundManager::instance) SoundManager::instance->PlaySound_Click();
    });
}

eng::Button* TalUIButton::m_button() {
    // A failed lookup is remembered too, so a Button added after the first call is not found.
    if (!buttonLookedUp_) {
        buttonLookedUp_ = true;
        if (auto* b = gameObject()->GetComponent<eng::Button>()) button_ = b->ref<eng::Button>();
    }
    return button_.get();
}

bool TalUIButton::Interactable() {
    eng::Button* b = m_button();
    return b ? b->interactable : ownInteractable_;
}

void TalUIButton::SetInteractable(bool interactable) {
    // A screen's own choice outlasts the press's re-enable wait: a button switched off at the end of
    // a level must not switch itself back on when the wait ends.
    if (reenableWait_) {
        StopCoroutine(reenableWait_);
        reenableWait_ = {};
    }
    SetFlag(interactable);
}

void TalUIButton::SetFlag(bool interactable) {
    if (eng::Button* b = m_button())
        b->interactable = interactable;
    else
        ownInteractable_ = interactable;
}

void TalUIButton::OnPointerClick() {
    if (!UseOnPointerClick) return;
    // Its waits could not run on an inactive object, which would leave the button closed for good.
    if (!gameObject()->activeInHierarchy()) return;
    if (!SettingTalUIButton::isClickAvaiable) return;
    // A tap while the global gate is closed has already returned, so a refusal is reported only
    // for this button's own flag.
    if (!Interactable()) {
        OnPointerClickRefused.Invoke();
        return;
    }
    TalUIButtonBehavior& behavior = OnPointerClick_TalUIButtonBehavior;
    // The holds start before the event, so a listener that calls SetInteractable(false) cancels
    // the re-enable wait and its choice stands.
    if (!AllowMultipleClicks) DisableButton(behavior.GetTotalDuration());
    if (BlockAllButtonClicks) DisableAllTalUIButton(behavior.GetTotalDuration());
    OnPointerClickCallBack_Start.Invoke();
    behavior.PlayAnimation(this);
    CallBack_OnPointerClick_Completed(behavior.GetTotalDuration());
}

void TalUIButton::DisableButton(float duration) {
    // A wait started on a button already off would later switch on one that a screen had switched
    // off.
    if (!Interactable()) return;
    SetFlag(false);
    reenableWait_ = StartCoroutine(ReenableWait(duration));
}

void TalUIButton::DisableAllTalUIButton(float duration) {
    gateWait_ = TalUIButtonGate::Get()->CloseFor(duration);
}

void TalUIButton::CallBack_OnPointerClick_Completed(float duration) {
    StartCoroutine(CompletionWait(duration));
}

eng::Routine TalUIButton::ReenableWait(float duration) {
    SetFlag(false);
    co_await eng::WaitForUISeconds(duration);
    SetFlag(true);
    // Clearing the handle makes IsReenableWaitRunning false and leaves SetInteractable and
    // OnDisable nothing to stop.
    reenableWait_ = {};
}

eng::Routine TalUIButton::CompletionWait(float duration) {
    co_await eng::WaitForUISeconds(duration);
    OnPointerClickCallBack_Completed.Invoke();
}

void TalUIButton::OnDisable() {
    StopAnimations(UIAnimationType::Punch, true);
    StopAnimations(UIAnimationType::State, true);
    ResetToStartValues();
    // The wait cannot finish on an inactive object, so the flag is given back here. Without a
    // running wait it is left alone, and a button that a screen switched off stays off.
    if (reenableWait_) {
        StopCoroutine(reenableWait_);
        reenableWait_ = {};
        SetFlag(true);
    }
}

void TalUIButton::OnPointerDown(const eng::PointerEventData&) {
    if (UseOnPointerDown) OnPointerDownCallBack.Invoke();
}

void TalUIButton::OnPointerUp(const eng::PointerEventData&) {
    if (UseOnPointerUp) OnPointerUpCallBack.Invoke();
}
