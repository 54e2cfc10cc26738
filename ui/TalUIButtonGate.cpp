#include "ui/TalUIButtonGate.h"

#include "engine/game_object.h"
#include "engine/uianim/ui_clock.h"
#include "ui/SettingTalUIButton.h"

namespace {
// Weak, so a new engine (whose world no longer holds the old host) gets a fresh one.
eng::Ref<TalUIButtonGate>& Host() {
    thread_local eng::Ref<TalUIButtonGate> host;
    return host;
}
} // namespace

TalUIButtonGate* TalUIButtonGate::Get() {
    TalUIButtonGate* gate = Host().get();
    if (gate && !gate->IsDestroyed() && gate->gameObject()->activeInHierarchy()) return gate;
    eng::GameObject* go = eng::GameObject::Create("TalUIButtonGate");
    eng::DontDestroyOnLoad(go);
    gate = go->AddComponent<TalUIButtonGate>();
    Host() = gate->ref<TalUIButtonGate>();
    return gate;
}

eng::RoutineHandle TalUIButtonGate::CloseFor(float seconds) {
    SettingTalUIButton::isClickAvaiable = false;
    StopCoroutine(wait_); // a new closing replaces the old wait (the gate cannot be tapped while closed)
    wait_ = StartCoroutine(Reopen(seconds));
    return wait_;
}

eng::Routine TalUIButtonGate::Reopen(float seconds) {
    co_await eng::WaitForUISeconds(seconds);
    SettingTalUIButton::isClickAvaiable = true;
    wait_ = {};
}
