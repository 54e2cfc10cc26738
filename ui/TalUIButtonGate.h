#pragma once
// Owner of the wait that reopens the global click gate. It lives on its own object that survives
// scene loads, so the gate reopens after its wait even when the button whose tap closed it is
// deactivated or destroyed meanwhile (a routine owned by that button would stop with it).
#include "engine/component.h"
#include "engine/routine.h"

class TalUIButtonGate : public eng::Component {
public:
    // The host of the current engine, created on first use.
    static TalUIButtonGate* Get();
    // Closes SettingTalUIButton::isClickAvaiable and reopens it after `seconds` on the UI clock.
    eng::RoutineHandle CloseFor(float seconds);
    // Whether a reopen wait is running.
    bool IsWaiting() const { return static_cast<bool>(wait_); }

private:
    eng::Routine Reopen(float seconds);
    eng::RoutineHandle wait_;
};
