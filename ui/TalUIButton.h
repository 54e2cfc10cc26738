#pragma once
// An animated button beside the engine's Button (whose interactable flag it uses). An accepted tap
// reports OnPointerClickCallBack_Start at once (the click sound hangs there) and
// OnPointerClickCallBack_Completed when the press animation's total duration has passed; meanwhile
// the button (unless AllowMultipleClicks) and every button of the game (with BlockAllButtonClicks)
// are held off.
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/uianim/ui_animated_element.h"
#include "ui/TalUIButtonBehavior.h"

namespace eng {
class Button;
}

class TalUIButton : public eng::UIAnimatedElement {
public:
    bool AllowMultipleClicks = false;
    bool BlockAllButtonClicks = true;
    bool UseOnPointerClick = false;
    TalUIButtonBehavior OnPointerClick_TalUIButtonBehavior;
    eng::Event<> OnPointerClickCallBack_Start;
    eng::Event<> OnPointerClickCallBack_Completed;
    // A tap while the button is switched off: for a screen that says why nothing happens.
    eng::Event<> OnPointerClickRefused;
    bool UseOnPointerDown = false;
    eng::Event<> OnPointerDownCallBack;
    bool UseOnPointerUp = false;
    eng::Event<> OnPointerUpCallBack;

    // The tap: gate and interactable checks, waits, start event, press animation, completion wait.
    void OnPointerClick();
    // The standard button's interactable flag.
    bool Interactable();
    // Also ends a running re-enable wait, so the value set here stays.
    void SetInteractable(bool interactable);
    void DisableButton() { SetInteractable(false); }
    void EnableButton() { SetInteractable(true); }
    // Not interactable for `duration` seconds (UI clock); does nothing when already not interactable.
    void DisableButton(float duration);
    // Closes the global gate for `duration` seconds (UI clock).
    void DisableAllTalUIButton(float duration);
    // Fires OnPointerClickCallBack_Completed after `duration` seconds (UI clock), on a later frame.
    void CallBack_OnPointerClick_Completed(float duration);

    // The standard button on the same object (looked up at first use), nullptr without one.
    eng::Button* m_button();

    // Engine hooks.
    void Awake() override;
    void OnDisable() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerEnter(const eng::PointerEventData&) override {}
    void OnPointerExit(const eng::PointerEventData&) override {}
    void OnPointerDown(const eng::PointerEventData&) override;
    void OnPointerUp(const eng::PointerEventData&) override;
    void OnPointerClick(const eng::PointerEventData&) override { OnPointerClick(); }
    void OnSelect() {}
    void OnDeselect() {}

    bool IsReenableWaitRunning() const { return static_cast<bool>(reenableWait_); }

private:
    // The flag alone, leaving any re-enable wait running.
    void SetFlag(bool interactable);
    eng::Routine ReenableWait(float duration);
    eng::Routine CompletionWait(float duration);

    eng::RoutineHandle reenableWait_;
    eng::RoutineHandle gateWait_; // owned by TalUIButtonGate, which outlives this button
    eng::Ref<eng::Button> button_;
    bool buttonLookedUp_ = false;
    bool ownInteractable_ = true; // used when the object has no standard button
};
