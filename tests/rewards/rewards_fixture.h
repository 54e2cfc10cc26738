#pragma once
// The reward screens as the play scene builds them, on the steppable clock, with an in-memory store,
// a fixed wall clock, a recording sound device and an advert stand-in the test drives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio_device.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/store.h"
#include "engine/ui/ui.h"
#include "play/GamePlayManager.h"
#include "scenes/GameSetup.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"

// Answers availability as told and keeps the last show's callback for the test to answer.
class FakeAds : public AdsGateway {
public:
    bool rewardLoaded = true;
    int shows = 0;
    CallBack pending;
    eng::OwnerLink pendingOwner;
    CallBack last; // the advert manager keeps the last callback and may call it again

    bool isInterstititalAds_Avaiable() override { return false; }
    void ShowInterstitialAd_CallBack(eng::OwnerLink, CallBack cb) override { cb(ADS_CALLBACK_STATE::FAIL); }
    bool isRewardAds_Avaiable() override { return rewardLoaded; }
    void ShowRewardAd_CallBack(eng::OwnerLink owner, CallBack cb, const std::string&, int) override {
        ++shows;
        last = cb;
        pending = std::move(cb);
        pendingOwner = owner;
    }
    // The video ends with `state`; false when nothing was waiting.
    bool Answer(ADS_CALLBACK_STATE state) {
        if (!pending) return false;
        CallBack cb = std::move(pending);
        pending = nullptr;
        if (pendingOwner.Alive()) cb(state);
        return true;
    }
    // A later event (a failed reload) reaches the kept callback again.
    void AnswerAgain(ADS_CALLBACK_STATE state) {
        if (last && pendingOwner.Alive()) last(state);
    }
};

class RewardsTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;
    // 2026-03-10 12:00:00 UTC.
    static constexpr std::int64_t kNow = 1773144000;

    void SetUp() override {
        eng::Store::UseInMemory();
        Config::ResetForTests();
        Config::wallClock = WallClock::Fixed(kNow, 0);
        eng::Random::InitState(99);
        eng::AudioDevice::Install(sound);
        engine = std::make_unique<eng::Engine>();
        eng::Screen::SetSize(540, 960);
        RegisterGame();
        AdsGateway::Register(&ads);
        Config::SetTut_1_Finished();
        Config::SetTut_3_Finished();
        Config::SetTut_4_Finished();
    }
    void TearDown() override {
        AdsGateway::Register(nullptr);
        engine.reset();
        Config::ResetForTests();
        eng::Store::Close();
        eng::AudioDevice::Install(nullptr);
    }

    // The play scene of level 7 (no tutorial, no first free spin), its first frames run.
    void LoadPlay() {
        StartSceneForLevel(7);
        eng::SceneManager::LoadScene("Play");
        engine->StepFrames(2);
        ASSERT_NE(GamePlayManager::instance, nullptr);
    }
    void Advance(double seconds) { engine->AdvanceSeconds(seconds, kStep); }
    // Taps a reward screen's object by its path under the reward canvas.
    bool Tap(const std::string& path) {
        return eng::Harness::TapObject(*engine, "RewardCanvas/SafeArea/" + path);
    }
    static eng::GameObject* Find(const std::string& path) {
        return eng::GameObject::Find("RewardCanvas/SafeArea/" + path);
    }
    static bool Active(const std::string& path) {
        eng::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // Taps and lets the press animation run its course, so the button's action has happened.
    void Press(const std::string& path) {
        ASSERT_TRUE(Tap(path)) << path << " is not on screen";
        Advance(0.4);
    }
    void SetCoins(int coins) { Config::SetCoin(coins); }
    // Plays of a sound effect so far ("spin", "cash", ...).
    int Plays(const std::string& effect) const { return sound->PlayCount("Sound/" + effect); }
    void StandAt(std::int64_t unixSeconds, int utcOffset = 0) {
        Config::wallClock = WallClock::Fixed(unixSeconds, utcOffset);
    }

    std::shared_ptr<eng::RecordingAudioDevice> sound = std::make_shared<eng::RecordingAudioDevice>();
    std::unique_ptr<eng::Engine> engine;
    FakeAds ads;
};
