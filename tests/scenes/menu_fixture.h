#pragma once
// The game's scenes on a fresh engine (1080 x 1920 screen, recording audio), driven through the real
// pointer path a frame at a time on the engine's fixed clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio_device.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/store.h"
#include "engine/time.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_clock.h"
#include "menu/RatePopup.h"
#include "scenes/GameSetup.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "ui/SettingTalUIButton.h"

namespace menutest {

constexpr double kStep = 1.0 / 60.0;

// An advert manager whose interstitial is there when the test says so; a show waits for Close().
struct FakeAds : AdsGateway {
    bool interstitial = false;
    int shows = 0;
    CallBack pending;
    eng::OwnerLink owner;
    bool isInterstititalAds_Avaiable() override { return interstitial; }
    void ShowInterstitialAd_CallBack(eng::OwnerLink o, CallBack cb) override {
        ++shows;
        owner = o;
        pending = std::move(cb);
    }
    bool isRewardAds_Avaiable() override { return false; }
    void ShowRewardAd_CallBack(eng::OwnerLink, CallBack cb, const std::string&, int) override {
        cb(ADS_CALLBACK_STATE::FAIL);
    }
    // The player closes the advert.
    void Close() {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb && owner.Alive()) cb(ADS_CALLBACK_STATE::SUCCESS);
    }
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenStore();
        Config::ResetForTests();
        eng::Random::InitState(77);
        eng::AudioDevice::Install(audio);
        engine = std::make_unique<eng::Engine>();
        eng::Screen::SetSize(1080, 1920);
        SettingTalUIButton::isClickAvaiable = true;
        RatePopup::openLink = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    void TearDown() override {
        AdsGateway::Register(nullptr);
        engine.reset(); // and with it the store, the audio device and the clock's settings
        Config::ResetForTests();
        eng::Log::SetEnabled(true);
    }
    // The store the test starts from (in memory unless a test keeps one on disk).
    virtual void OpenStore() { eng::Store::UseInMemory(); }

    // Registers the game as the program does (the saved state is read then).
    void Register() { RegisterGame(); }
    // Loads a scene by name and runs its first frame.
    void Load(const std::string& scene) {
        eng::SceneManager::LoadScene(scene);
        engine->StepFrames(1);
    }
    // The menu with its timeline played out and the level list's rows filled.
    void LoadMenu() {
        Register();
        Load("Menu");
        Advance(1.2);
    }
    void Advance(double seconds) { engine->AdvanceSeconds(seconds, kStep); }
    void StepUntilScene(const std::string& scene, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && eng::SceneManager::ActiveSceneName() != scene; ++i)
            engine->StepFrames(1);
    }
    bool Tap(const std::string& path) { return eng::Harness::TapObject(*engine, path); }
    // Taps the centre of a component's object through the pointer path.
    void Tap(const eng::Component* c) {
        ASSERT_NE(c, nullptr);
        eng::Harness::Tap(*engine, eng::UI::ScreenRectOf(c->gameObject()).Center());
    }
    void TapAndSettle(const eng::Component* c, double seconds = 0.6) {
        Tap(c);
        Advance(seconds);
    }
    // Taps and lets the press animation end, so the button's action has run.
    bool TapAndSettle(const std::string& path, double seconds = 0.6) {
        bool ok = Tap(path);
        Advance(seconds);
        return ok;
    }
    static bool Active(const std::string& path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    static std::string Scene() { return eng::SceneManager::ActiveSceneName(); }

    std::shared_ptr<eng::RecordingAudioDevice> audio = std::make_shared<eng::RecordingAudioDevice>();
    std::unique_ptr<eng::Engine> engine;
    std::vector<std::string> opened; // links the game opened
};

} // namespace menutest
