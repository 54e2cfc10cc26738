// The prize wheel: opening, paid and video spins, the turn, the tick, and the hand-over to the reward popup.
#include "rewards_fixture.h"

#include "engine/named_values.h"
#include "engine/ui/text.h"
#include "rewards/CountDownTimeGroup.h"
#include "rewards/RewardPopup.h"
#include "rewards/ShopPopup2.h"
#include "rewards/SpinButtonManager.h"
#include "rewards/SpinItem.h"
#include "rewards/SpinPopup.h"

class SpinTest : public RewardsTest {
protected:
    // Loads the play scene and waits until play is on and the display is in.
    void LoadPlaying() {
        LoadPlay();
        for (int i = 0; i < 600 && Config::gameState != Config::GAME_STATE::PLAYING; ++i)
            engine->StepFrames(1);
        Advance(1);
        spin = SpinPopup::instance;
    }
    // Opens the wheel from the play screen's button and waits out its opening.
    void OpenWheel() {
        if (!GamePlayManager::instance) LoadPlaying();
        ASSERT_TRUE(eng::Harness::TapObject(*engine, "btnWatchVideo"));
        Advance(0.4); // the press animation
        ASSERT_EQ(Config::gameState, Config::GAME_STATE::SHOP);
        Advance(2.1);
        spin = SpinPopup::instance;
        ASSERT_NE(spin, nullptr);
        ASSERT_TRUE(Active("SpinPopup/btnClose"));
    }
    void CloseWheel() {
        Press("SpinPopup/btnClose");
        Advance(0.5);
        ASSERT_FALSE(Active("SpinPopup"));
    }
    // The next spin stops on this slot.
    void Rig(int slot) {
        spin->listPercents.assign(8, 0.0f);
        spin->listPercents[slot == 0 ? 7 : slot - 1] = 1;
    }
    void WaitOutSpin() {
        for (int i = 0; i < 400 && spin->isSpin; ++i)
            engine->StepFrames(1);
    }
    SpinPopup* spin = nullptr;
};

TEST_F(SpinTest, OpeningShowsEightShuffledPrizesThenTheButtons) {
    LoadPlaying();
    ASSERT_TRUE(eng::Harness::TapObject(*engine, "btnWatchVideo"));
    Advance(0.4);
    spin = SpinPopup::instance;
    ASSERT_NE(spin, nullptr);
    EXPECT_FALSE(Active("SpinPopup/btnWatchAds"));
    Advance(2.1);
    ASSERT_EQ(spin->listSpinDatas.size(), 8u);
    std::vector<ConfigItemShopData*> onWheel, prizes;
    for (std::size_t k = 0; k < 8; ++k) {
        onWheel.push_back(spin->listSpinDatas[k].get());
        prizes.push_back(spin->listDatas[k].get());
        SpinItem* item = spin->listItemsPos[k]->gameObject()->GetComponentInChildren<SpinItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->configItemShopData, spin->listSpinDatas[k]);
        EXPECT_EQ(item->txtCountItem->text, "+" + std::to_string(spin->listSpinDatas[k]->countItem));
    }
    // The same records, in another order.
    std::sort(onWheel.begin(), onWheel.end());
    std::sort(prizes.begin(), prizes.end());
    EXPECT_EQ(onWheel, prizes);
    for (const char* b : {"SpinPopup/btnWatchAds", "SpinPopup/btnCoin", "SpinPopup/btnClose"})
        EXPECT_TRUE(Active(b)) << b;
    CloseWheel();
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}

TEST_F(SpinTest, PaidSpinAt150CoinsAndNotAt149) {
    SetCoins(149);
    OpenWheel();
    Press("SpinPopup/btnCoin");
    EXPECT_EQ(Config::currCoin, 149);
    EXPECT_FALSE(spin->isSpin);
    EXPECT_TRUE(ShopPopup2::instance && ShopPopup2::instance->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Active("SpinPopup"));
    Advance(0.6);
    Press("ShopPopup2/btnClose");
    Advance(0.5);

    SetCoins(150);
    Press("SpinPopup/btnCoin");
    EXPECT_EQ(Config::currCoin, 0);
    EXPECT_TRUE(spin->isSpin);
    EXPECT_TRUE(Find("SpinPopup/lockGroup")->activeSelf());
}

TEST_F(SpinTest, TheWheelTurnsToRestAt45TimesTheSlotTickingAtEveryBoundary) {
    EXPECT_FLOAT_EQ(SpinPopup::SpinTurnDegrees(0, 3), -1305);
    EXPECT_FLOAT_EQ(SpinPopup::SpinTurnDegrees(135, 0), -1575);
    SetCoins(1000);
    OpenWheel();
    Rig(3);
    const int ticksBefore = Plays("spin");
    Press("SpinPopup/btnCoin");
    EXPECT_EQ(spin->indexResult, 3);
    Advance(2.5);
    EXPECT_TRUE(spin->isSpin);
    WaitOutSpin();
    EXPECT_NEAR(spin->WheelAngle(), 135, 0.01);
    // 1305 degrees from rest at 0 cross 29 boundaries of 45 degrees.
    EXPECT_EQ(Plays("spin") - ticksBefore, 29);
    EXPECT_FALSE(Find("SpinPopup/lockGroup")->activeSelf());

    Advance(1.2);
    Press("RewardPopup/btnClose");
    Advance(1);
    Rig(0);
    const int secondBefore = Plays("spin");
    Press("SpinPopup/btnCoin");
    WaitOutSpin();
    EXPECT_EQ(spin->indexResult, 0);
    EXPECT_NEAR(spin->WheelAngle(), 0, 0.01);
    EXPECT_EQ(Plays("spin") - secondBefore, 1575 / 45);
}

TEST_F(SpinTest, TheWonRecordGoesToTheRewardPopupAndCollectTwiceDoublesTheWheelsOwnRecord) {
    SetCoins(300);
    OpenWheel();
    ConfigItemShopData* won = nullptr;
    for (std::size_t k = 0; k < 8 && !won; ++k)
        if (spin->listSpinDatas[k]->shopItemType == Config::SHOPITEM::COIN) {
            Rig(static_cast<int>(k));
            won = spin->listSpinDatas[k].get();
        }
    ASSERT_NE(won, nullptr);
    const int amount = won->countItem;
    Press("SpinPopup/btnCoin");
    WaitOutSpin();
    EXPECT_EQ(Config::GetSpinLastTime(), Config::GetTimeStamp());
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    ASSERT_NE(RewardPopup::instance, nullptr);
    ASSERT_EQ(RewardPopup::instance->listDatas.size(), 1u);
    EXPECT_EQ(RewardPopup::instance->listDatas[0].get(), won);
    Advance(1.2);
    Press("RewardPopup/btnWatchAds");
    EXPECT_TRUE(Find("RewardPopup/lockGroup")->activeSelf());
    ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
    EXPECT_EQ(Config::currCoin, 150 + 2 * amount);
    EXPECT_EQ(won->countItem, 2 * amount);
    Advance(0.6);
    EXPECT_FALSE(Active("RewardPopup"));
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::SHOP) << "the wheel still holds play";
    // The wheel shows the doubled prize at its next opening.
    CloseWheel();
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    OpenWheel();
    bool shown = false;
    for (eng::Transform* pos : spin->listItemsPos)
        if (SpinItem* item = pos->gameObject()->GetComponentInChildren<SpinItem>())
            shown |= item->configItemShopData.get() == won &&
                     item->txtCountItem->text == "+" + std::to_string(2 * amount);
    EXPECT_TRUE(shown);
}

TEST_F(SpinTest, TheVideoButtonWorksOnlyWhenTheFreeSpinIsDue) {
    OpenWheel();
    auto videoButton = [] { return Find("SpinPopup/btnWatchAds")->GetComponent<TalUIButton>(); };
    EXPECT_TRUE(videoButton()->Interactable());
    Press("SpinPopup/btnWatchAds");
    EXPECT_TRUE(Find("SpinPopup/lockGroup")->activeSelf());
    ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
    EXPECT_TRUE(spin->isSpin);
    WaitOutSpin();
    Advance(1.2);
    Press("RewardPopup/btnClose");
    Advance(1);
    CloseWheel();
    OpenWheel();
    EXPECT_FALSE(videoButton()->Interactable());
    CloseWheel();
    StandAt(kNow + 86401);
    OpenWheel();
    EXPECT_TRUE(videoButton()->Interactable());
}

// A video that is missing (adverts off, no fill) or fails says so, and the free spin stays for another try.
TEST_F(SpinTest, AVideoThatIsMissingOrFailsSaysSoAndNeverLeavesTheWheelLocked) {
    OpenWheel();
    auto videoButton = [] { return Find("SpinPopup/btnWatchAds")->GetComponent<TalUIButton>(); };
    auto toasts = [] { return eng::NamedValues::Read("ui.toasts"); };
    for (const char* way : {"adverts off", "not loaded", "failed"}) {
        SCOPED_TRACE(way);
        const std::string w = way;
        AdsGateway::Register(w == "adverts off" ? nullptr : &ads);
        ads.rewardLoaded = w == "failed";
        const int shows = ads.shows, count = toasts()["count"];
        Press("SpinPopup/btnWatchAds");
        if (w == "failed") {
            EXPECT_EQ(ads.shows, shows + 1);
            ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::FAIL));
        } else {
            EXPECT_EQ(ads.shows, shows);
        }
        EXPECT_EQ(toasts()["count"], count + 1);
        EXPECT_EQ(toasts()["last"].back(), "No Video Available!");
        EXPECT_FALSE(Find("SpinPopup/lockGroup")->activeSelf());
        EXPECT_FALSE(spin->isSpin);
        EXPECT_EQ(Config::GetSpinLastTime(), 0);
        EXPECT_TRUE(videoButton()->Interactable()) << "the free spin can be tried again";
        Advance(1);
    }
}

TEST_F(SpinTest, TheWheelButtonCountsDownFromASpinAndCallsAttentionWhenDue) {
    LoadPlaying();
    auto* manager = GamePlayManager::instance->btnWatchVideo->gameObject()->GetComponent<SpinButtonManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->countDownTimeGroup->gameObject()->activeSelf());
    EXPECT_TRUE(manager->sequence_SpinButton.IsActive());
    Config::SetSpin_LastTime();
    EXPECT_FALSE(manager->sequence_SpinButton.IsActive());
    ASSERT_TRUE(manager->countDownTimeGroup->gameObject()->activeSelf());
    EXPECT_EQ(manager->countDownTimeGroup->timeTxt->text, "24:00:00");
    Advance(0.12);
    EXPECT_EQ(manager->countDownTimeGroup->timeTxt->text, "23:59:59");
    // Near the end of the wait the count reaches zero and the button calls for attention.
    manager->countDownTimeGroup->InitCountDownTimeGroup(0.5f);
    Config::wallClock = WallClock::Fixed(kNow + 86401, 0);
    Advance(0.6);
    EXPECT_FALSE(manager->countDownTimeGroup->gameObject()->activeSelf());
    EXPECT_TRUE(manager->sequence_SpinButton.IsActive());
}

// A late FAIL for the video that paid this spin must not lift the blocker while the wheel turns.
TEST_F(SpinTest, LateVideoFailureDuringTheVideoSpinKeepsTheWheelLocked) {
    OpenWheel();
    ASSERT_TRUE(Tap("SpinPopup/btnWatchAds"));
    Advance(0.4); // the press animation
    ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
    Advance(1.0);
    ASSERT_TRUE(spin->isSpin);
    ads.AnswerAgain(AdsGateway::ADS_CALLBACK_STATE::FAIL);
    EXPECT_TRUE(Active("SpinPopup/lockGroup"));
    EXPECT_TRUE(spin->isSpin);
}

// A stored spin time the game would not write (after now: a clock set back, or damage; text) gives at
// most the normal 24 h wait: the wheel's video button and the countdown on its button agree, and the
// wait runs down from there instead of starting over at every look.
TEST_F(SpinTest, AStoredSpinTimeAfterNowWaitsNoMoreThanADay) {
    struct Case {
        std::string stored;
        const char* badge; // "" when the free spin is ready (attention animation, no countdown)
    };
    const std::int64_t now = Config::GetTimeStamp();
    const Case cases[] = {
        {std::to_string(now + 86400), "24:00:00"}, // the clock went back a day
        {"999999999999", "24:00:00"},
        {"9223372036854775807", "24:00:00"},
        {std::to_string(now - 3600), "23:00:00"},
        {std::to_string(now - 86401), ""},
        {"garbage", ""}, // read as never spun
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        eng::Store::Current().SetString("spin_lastTime", c.stored);
        OpenWheel();
        ASSERT_NE(spin->btnWatchAds, nullptr);
        EXPECT_EQ(spin->btnWatchAds->Interactable(), std::string(c.badge).empty());
        SpinButtonManager* button = eng::GameObject::Find("btnWatchVideo")->GetComponent<SpinButtonManager>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->BG->activeInHierarchy(), !std::string(c.badge).empty());
        if (!button->BG->activeInHierarchy()) continue;
        // The badge was drawn when the scene started; it has counted down since, a few seconds.
        const std::string shown = button->countDownTimeGroup->timeTxt->text;
        EXPECT_LE(shown, c.badge);
        EXPECT_EQ(shown.substr(0, 5), std::string(c.badge) == "24:00:00" ? "23:59" : "22:59");
        // Seen again later (as at the next scene), the wait has gone on, not started over.
        Config::wallClock = WallClock::Fixed(kNow + 3600, 0);
        EXPECT_EQ(Config::CheckSpinAvaiable(), false);
        Config::wallClock = WallClock::Fixed(kNow + 86401, 0);
        EXPECT_EQ(Config::CheckSpinAvaiable(), true);
    }
}
