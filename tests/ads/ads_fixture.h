#pragma once
// A fresh program with the advert manager on the simulated network: an in-memory store, a wall clock
// the test moves by hand, loads that fill after half a second, no SDK thread unless a test asks.
#include <gtest/gtest.h>

#include <cstdint>

#include "ads/AdManagers.h"
#include "ads/AdmobManager.h"
#include "ads/AdsSettings.h"
#include "ads/sdk/MobileAds.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/screen.h"
#include "engine/store.h"
#include "engine/time.h"
#include "state/Config.h"

class AdsTest : public ::testing::Test {
protected:
    using STATE = AdsGateway::ADS_CALLBACK_STATE;
    static constexpr std::int64_t kEpoch2020 = 1577836800;

    void SetUp() override {
        eng::Store::UseInMemory();
        Config::ResetForTests();
        adsdk::MobileAds::ResetForTests();
        eng::Screen::SetSize(540, 960);
        AdsSettings& s = AdsSettings::current();
        s = AdsSettings{};
        s.mode = AdsMode::always_fill;
        s.latencySeconds = 0.5;
        s.slowLatencySeconds = 5;
        s.initOnThread = false;
        s.interstitialCloseAfterSeconds = 3;
        s.rewardedVideoSeconds = 10;
        nowSeconds = kEpoch2020 + 1000000;
        Config::wallClock.nowUnixMillis = [this] { return nowSeconds * 1000; };
        engine = std::make_unique<eng::Engine>();
    }
    void TearDown() override {
        engine.reset();
        adsdk::MobileAds::ResetForTests();
        AdsSettings::current() = AdsSettings{};
        Config::ResetForTests();
    }

    // The manager made as the game makes it, started, its SDK ready and its first loads done.
    AdmobManager& Launch(bool answered = true) {
        if (answered) AdsGateway::SetNpa(0);
        EnsureAdManagers();
        engine->StepFrames(3);
        engine->AdvanceSeconds(AdsSettings::current().latencySeconds + 0.1);
        return *AdmobManager::instance;
    }
    // Wall-clock seconds since 2020, as Config::GetTimeStamp gives them.
    std::int64_t Stamp() const { return nowSeconds - kEpoch2020; }
    // Plays the whole rewarded video and closes it.
    void WatchVideo(bool toTheEnd) {
        engine->AdvanceSeconds(toTheEnd ? AdsSettings::current().rewardedVideoSeconds + 0.1 : 2);
        ASSERT_TRUE(eng::Harness::TapObject(*engine, "btnCloseAd"));
    }
    void CloseInterstitial() {
        engine->AdvanceSeconds(AdsSettings::current().interstitialCloseAfterSeconds + 0.1);
        ASSERT_TRUE(eng::Harness::TapObject(*engine, "btnCloseAd"));
    }
    // An owner for callbacks that a test can destroy.
    eng::GameObject* Screen(const char* name = "Screen") { return eng::GameObject::Create(name); }

    std::int64_t nowSeconds = 0;
    std::unique_ptr<eng::Engine> engine;
};
