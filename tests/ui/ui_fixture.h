#pragma once
// A fresh engine with a 1080 x 1920 screen, one canvas, a recording sound manager and the real pointer
// path from PointerInput to the canvas, stepped on the engine's fixed clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio_device.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/pointer_input.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "menu/SoundManager.h"
#include "state/Config.h"
#include "ui/SettingTalUIButton.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace uitest {

constexpr double kFrame = 1.0 / 60.0;

// Hands the pointer model's events to the canvas dispatch, as the app does.
struct CanvasPointerBridge : eng::UIPointerHandler {
    bool OnUIPointerPress(const eng::PointerEventData& d) override {
        return eng::UIPointer::Down(d.pointerId, d.screenPosition);
    }
    bool OnUIPointerMove(const eng::PointerEventData& d) override {
        return eng::UIPointer::Move(d.pointerId, d.screenPosition);
    }
    bool OnUIPointerRelease(const eng::PointerEventData& d) override {
        return eng::UIPointer::Up(d.pointerId, d.screenPosition);
    }
};

// A description with one channel of `duration` seconds after `delay`.
inline eng::UIAnimation OneChannel(eng::UIAnimationType type, float duration, float delay = 0) {
    eng::UIAnimation a;
    a.type = type;
    a.scale.enabled = true;
    a.scale.duration = duration;
    a.scale.startDelay = delay;
    a.scale.ease = eng::Ease::Linear;
    if (type == eng::UIAnimationType::Punch || type == eng::UIAnimationType::State)
        a.scale.by = {-0.2f, -0.2f, 0};
    return a;
}

struct UIFixture : ::testing::Test {
    eng::Engine engine;
    CanvasPointerBridge bridge;
    std::shared_ptr<eng::RecordingAudioDevice> audio = std::make_shared<eng::RecordingAudioDevice>();
    eng::GameObject* canvas = nullptr;

    UIFixture() {
        eng::Screen::SetSize(1080, 1920);
        if (!engine.pointer().uiHandler()) engine.pointer().SetUIHandler(&bridge);
        SettingTalUIButton::isClickAvaiable = true;
        eng::UIAnimator::ignoreTimeScale = true;
        Config::isSound = true;
        eng::AudioDevice::Install(audio);
        MakeSoundManager();
        canvas = eng::UI::CreateCanvas("Canvas");
    }
    ~UIFixture() override {
        engine.pointer().RemoveUIHandler(&bridge);
        SoundManager::instance = nullptr;
    }

    void MakeSoundManager() {
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        eng::ConstructionScope scope;
        go->AddComponent<eng::AudioSource>();
        SoundManager* sm = go->AddComponent<SoundManager>();
        sm->click2 = std::make_shared<eng::AudioClip>(eng::AudioClip{"Sound/click2", ""});
        sm->notification = std::make_shared<eng::AudioClip>(eng::AudioClip{"Sound/notification", ""});
    }
    int Plays(const std::string& clip) const { return audio->PlayCount(clip); }

    // A panel with a CanvasGroup and a view; `show` / `hide` presets when given.
    TalUIView* MakeView(const eng::UIAnimation* show, const eng::UIAnimation* hide, bool active = true) {
        eng::ConstructionScope scope;
        eng::GameObject* go = eng::UI::CreateElement("Panel", canvas->transform());
        go->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {600, 400});
        go->AddComponent<eng::CanvasGroup>();
        auto* view = go->AddComponent<TalUIView>();
        if (show) {
            view->UseShowBehavior = true;
            view->ShowBehavior.uIAnimationData = eng::UIAnimationData::FromDescription("show", *show);
        }
        if (hide) {
            view->UseHideBehavior = true;
            view->HideBehavior.uIAnimationData = eng::UIAnimationData::FromDescription("hide", *hide);
        }
        go->SetActive(active);
        return view;
    }

    // A 300 x 120 button at `position` (canvas units from the centre) with a press of `pressSeconds`.
    TalUIButton*
    MakeButton(const std::string& name, eng::Vec2 position, float pressSeconds = 0.3f,
               TalUIButtonBehavior::AnimationType type = TalUIButtonBehavior::AnimationType::Punch) {
        eng::ConstructionScope scope;
        eng::GameObject* go = eng::UI::CreateElement(name, canvas->transform());
        go->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {300, 120}, position);
        go->AddComponent<eng::Image>();
        go->AddComponent<eng::Button>();
        auto* b = go->AddComponent<TalUIButton>();
        b->UseOnPointerClick = true;
        b->OnPointerClick_TalUIButtonBehavior.ButtonAnimationType = type;
        auto kind = type == TalUIButtonBehavior::AnimationType::State ? eng::UIAnimationType::State
                                                                      : eng::UIAnimationType::Punch;
        b->OnPointerClick_TalUIButtonBehavior.uiAnimationData =
            eng::UIAnimationData::FromDescription(name + "Press", OneChannel(kind, pressSeconds));
        return b;
    }

    // A tap through the pointer model: press, one frame, release over the same point, one frame.
    void Tap(const eng::GameObject* target) {
        eng::Vec2 p = eng::UI::ScreenRectOf(target).Center();
        engine.pointer().Press(eng::PointerInput::kMouse, p);
        engine.StepFrames(1);
        engine.pointer().Release(eng::PointerInput::kMouse, p);
        engine.StepFrames(1);
    }
};

} // namespace uitest
