// The win popup in the real play scene: coins by stars, the multiplier bands, the ×5 claim by video,
// the star chest, the staged action panel and the interstitial before the next level.
#include <climits>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "play/WinPopup2.h"
#include "popup_fixture.h"

namespace {

// A slider value `v` and the multiplier `x` that a stop there must give.
struct BandCase {
    float v;
    int x;
};
// Plain value tests: RewardMultiplierAt is static, so no scene is loaded here.
class MultiplierBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(MultiplierBandTest, EachBandIsClosedBelow) {
    EXPECT_EQ(WinPopup2::RewardMultiplierAt(GetParam().v), GetParam().x) << "at " << GetParam().v;
}

// An edge value belongs to the band that starts there: 0.1139 still gives 2, 0.114 already gives
// 3. The bands mirror around 0.5 except on the edges themselves, so 0.24 gives 4 while 0.76 gives
// 3.
INSTANTIATE_TEST_SUITE_P(Bar, MultiplierBandTest,
                         ::testing::Values(BandCase{0, 2}, BandCase{0.1139f, 2}, BandCase{0.114f, 3},
                                           BandCase{0.2399f, 3}, BandCase{0.24f, 4}, BandCase{0.4f, 5},
                                           BandCase{0.5f, 5}, BandCase{0.6f, 4}, BandCase{0.76f, 3},
                                           BandCase{0.8859f, 3}, BandCase{0.886f, 2}, BandCase{1, 2}));

class WinPopupTest : public PopupTest {
protected:
    WinPopup2* win() { return gpm->winPopup; }
    // Wins the running level with `stars` on the meter.
    void Win(int stars) {
        // The meter must be set before the win is declared, since the stars and coins the popup
        // shows come from it.
        gpm->starGroup->currStar = stars;
        gpm->SetGameWin();
    }
    // Lets the stars pop and the claim buttons come in.
    void UntilClaims() { Advance(1.3); }
};

struct StarsCase {
    int stars, coins;
};
// WinPopupTest already brings the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second one.
class WinRewardTest : public WinPopupTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(WinRewardTest, ThePlainClaimPaysByStars) {
    LoadPlaying(6);
    Config::SetCoin(100);
    Win(GetParam().stars);
    UntilClaims();
    EXPECT_EQ(win()->txtClaimCoin->text, "+" + std::to_string(GetParam().coins));
    // Stars light from the left: with two won, indexes 0 and 1 show and index 2 stays hidden.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Shown(win()->listStars[i]), i < GetParam().stars) << "star " << i;
    // No video is offered for a claim that pays nothing.
    EXPECT_EQ(Shown(win()->btnClaimxReward), GetParam().coins > 0);
    EXPECT_EQ(Shown(win()->sliderReward), GetParam().coins > 0);
    EXPECT_EQ(Shown(win()->txtHint), GetParam().coins > 0);
    // Without the video row the plain claim moves up into its place: no empty gap under the stars.
    const float claimTop = eng::UI::ScreenRectOf(win()->btnClaim->gameObject()).y;
    // The video button's rect is read even when the button is hidden, as it marks the place the
    // plain claim should move into.
    const float videoTop = eng::UI::ScreenRectOf(win()->btnClaimxReward->gameObject()).y;
    // Screen y points down, so a larger y means the plain claim sits below the video row.
    if (GetParam().coins > 0)
        EXPECT_GT(claimTop, videoTop);
    else
        EXPECT_NEAR(claimTop, videoTop, 20);
    Press(win()->btnClaim);
    EXPECT_EQ(Config::currCoin, 100 + GetParam().coins);
    Advance(0.6);
    EXPECT_FALSE(Shown(win()->popupReward)); // one claim per popup
    EXPECT_TRUE(Shown(win()->popupAction));
}

// The zero-star case is the one that pays nothing, and so the one that takes the branch without
// the video row.
INSTANTIATE_TEST_SUITE_P(Stars, WinRewardTest,
                         ::testing::Values(StarsCase{0, 0}, StarsCase{1, 2}, StarsCase{2, 3},
                                           StarsCase{3, 5}));

TEST_F(WinPopupTest, AClaimOnABalanceNearTheLimitKeepsTheLimit) {
    LoadPlaying(6);
    // Three stars pay 5, which would carry this balance past INT_MAX; the sum has to stop at the
    // limit instead of overflowing.
    Config::SetCoin(INT_MAX - 1);
    Win(3);
    UntilClaims();
    Press(win()->btnClaim);
    EXPECT_EQ(Config::currCoin, INT_MAX);
    EXPECT_EQ(Config::GetCoin(), INT_MAX);
}

TEST_F(WinPopupTest, TheStarsPopInOneByOneBeforeTheClaims) {
    LoadPlaying(6);
    Win(3);
    EXPECT_TRUE(Shown(win()->lockGroup));
    struct Stage {
        double at;
        int stars;
        bool multiplied, plain;
    };
    double t = 0;
    // The times count from the win, and each pass advances only by the difference from the last
    // stage. The stages bracket each change: no star at 0.45, one at 0.55, so the first pops in
    // between.
    for (const Stage& s :
         {Stage{0.45, 0, false, false}, Stage{0.55, 1, false, false}, Stage{0.65, 2, false, false},
          Stage{0.75, 3, false, false}, Stage{0.85, 3, true, false}, Stage{1.15, 3, true, true}}) {
        Advance(s.at - t);
        t = s.at;
        int shown = 0;
        for (eng::GameObject* star : win()->listStars)
            shown += Shown(star);
        EXPECT_EQ(shown, s.stars) << "at " << s.at;
        EXPECT_EQ(Shown(win()->btnClaimxReward), s.multiplied) << "at " << s.at;
        EXPECT_EQ(Shown(win()->btnClaim), s.plain) << "at " << s.at;
    }
    // The input lock shown at the win must be gone by 1.15 s, when both claims are up.
    EXPECT_FALSE(Shown(win()->lockGroup));
    EXPECT_EQ(sound->PlayCount("Sound/winstarPop"), 3);
}

TEST_F(WinPopupTest, StoppingThePointerAtTheMiddleAndWatchingPaysFiveTimes) {
    LoadPlaying(6);
    Config::SetCoin(100);
    Win(3);
    // At 0.9 s the multiplied claim is up but the plain one is not yet. Three stars pay 5 coins,
    // so ×2 reads +10.
    Advance(0.9);
    EXPECT_EQ(win()->txtClaimxRewardCoin->text, "+10"); // the pointer starts on ×2
    // The pointer sweeps; press while it is in the middle band.
    for (int i = 0; i < 240 && std::abs(win()->sliderReward->value() - 0.5f) > 0.02f; ++i)
        Advance(kStep);
    // The loop leaves the pointer within about 0.02 of 0.5, well inside the ×5 band from 0.4 to
    // 0.6. The value is read right after the tap and again half a second later, so a pointer still
    // sweeping would show as a difference.
    eng::Harness::Tap(*engine, CentreOf(win()->btnClaimxReward));
    const float stoppedAt = win()->sliderReward->value();
    Advance(0.5);
    EXPECT_EQ(win()->sliderReward->value(), stoppedAt);
    EXPECT_EQ(win()->xReward, 5);
    EXPECT_EQ(win()->txtClaimxRewardCoin->text, "+25");
    ASSERT_TRUE(ads.Showing());
    ads.Finish(AdsGateway::ADS_CALLBACK_STATE::SUCCESS);
    // The 5 coins times 5 on top of the 100 held.
    EXPECT_EQ(Config::currCoin, 125);
    Advance(0.8);
    EXPECT_TRUE(Shown(win()->popupAction));
}

// At both ends of its sweep and in the middle the pointer stays on the bar, hides no band's label,
// and points at the band whose multiplier a stop there pays.
TEST_F(WinPopupTest, ThePointerStaysOnTheBarAndClearOfTheLabels) {
    LoadPlaying(6);
    Win(3);
    UntilClaims();
    eng::Slider* slider = win()->sliderReward;
    auto rectOf = [](eng::GameObject* go) { return go->GetComponent<eng::RectTransform>()->ScreenRect(); };
    const eng::Rect bar = rectOf(slider->gameObject());
    eng::GameObject* pointer = slider->handleRect.get()->gameObject();
    std::vector<eng::GameObject*> bands;
    for (eng::Transform* t : eng::GameObject::Find("Canvas/WinPopup/popupReward/Content/sliderReward/Bands")
                                 ->transform()
                                 ->children())
        bands.push_back(t->gameObject());
    ASSERT_EQ(bands.size(), 7u);
    for (float target : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE("at " + std::to_string(target));
        // The step limit keeps a stuck pointer from looping forever; the assertion after the loop
        // then reports it.
        for (int i = 0; i < 240 && std::abs(slider->value() - target) > 0.01f; ++i)
            Advance(kStep);
        ASSERT_NEAR(slider->value(), target, 0.01f);
        // Every image under the handle is checked, since a child may reach further than the
        // handle's own rect.
        const std::vector<eng::Image*> parts = pointer->GetComponentsInChildren<eng::Image>();
        ASSERT_FALSE(parts.empty());
        for (eng::Image* part : parts) {
            const eng::Rect r = rectOf(part->gameObject());
            EXPECT_GE(r.x, bar.x - 0.5f) << part->gameObject()->name << " hangs off the left end";
            EXPECT_LE(r.x + r.w, bar.x + bar.w + 0.5f)
                << part->gameObject()->name << " hangs off the right end";
            for (eng::GameObject* band : bands) {
                const eng::Rect b = rectOf(band);
                // Two rects are apart when a gap separates them on either axis; touching edges
                // count as apart.
                const bool apart =
                    r.x + r.w <= b.x || b.x + b.w <= r.x || r.y + r.h <= b.y || b.y + b.h <= r.y;
                EXPECT_TRUE(apart) << part->gameObject()->name << " lies over band " << band->name;
            }
        }
        const float x = rectOf(pointer).Center().x;
        std::string under;
        for (eng::GameObject* band : bands) {
            const eng::Rect b = rectOf(band);
            if (x >= b.x - 3 && x <= b.x + b.w + 3) under = band->name; // the gap between bands counts
        }
        // Bands are compared by name, so either x3 band will do. If the pointer is over none,
        // `under` stays empty and the check fails.
        EXPECT_EQ(under, "x" + std::to_string(WinPopup2::RewardMultiplierAt(slider->value())));
    }
}

TEST_F(WinPopupTest, AFailedOrMissingVideoPaysNothingAndLeavesBothClaims) {
    LoadPlaying(6);
    Config::SetCoin(100);
    Win(2);
    UntilClaims();
    Press(win()->btnClaimxReward);
    ads.Finish(AdsGateway::ADS_CALLBACK_STATE::FAIL);
    EXPECT_TRUE(Toasted("Claim Reward Fail!"));
    EXPECT_FALSE(Shown(win()->lockGroup));
    ads.rewardReady = false;
    Press(win()->btnClaimxReward);
    EXPECT_TRUE(Toasted("No Video Available!"));
    EXPECT_FALSE(Shown(win()->lockGroup));
    EXPECT_EQ(Config::currCoin, 100);
    EXPECT_TRUE(Shown(win()->btnClaim));
    // After both failed tries the plain claim still works and pays the 3 coins for two stars.
    Press(win()->btnClaim);
    EXPECT_EQ(Config::currCoin, 103);
}

TEST_F(WinPopupTest, TheChestGainsAgainstTheBestOfTheLevelJustWonAndNeverGoesBelowZero) {
    Config::SetLevelStar(7, 2);
    Config::currSelectLevel = 7; // a stale pick: the chest must not compare with level 7
    Config::SetCurrLevel(20);
    Config::SetChestCountStar(4);
    LoadPlaying(20);
    // Set again after the load, so the stale pick is in place at the moment of the win.
    Config::currSelectLevel = 7;
    Win(3);
    // Level 20 had no best, so all 3 stars count: 4 + 3 = 7. Compared with level 7's best of 2,
    // the gain would be 1 and the chest would hold 5.
    EXPECT_EQ(Config::GetChestCountStar(), 7);
    EXPECT_EQ(Config::LevelStar(20), 3);
    // A worse replay takes stars back, down to an empty chest at most; the best stays.
    Config::SetChestCountStar(1);
    win()->ShowWinPopup(20, 1, 0);
    // One star against a best of 3 gives -2. `addStar` keeps the full difference, while the chest
    // stops at 0 instead of 1 - 2 = -1.
    EXPECT_EQ(win()->addStar, -2);
    EXPECT_EQ(Config::GetChestCountStar(), 0);
    EXPECT_EQ(Config::LevelStar(20), 3);
}

TEST_F(WinPopupTest, HomeComesTwoSecondsAfterNextAndAnInterstitialHoldsTheNextLevel) {
    Config::SetCurrLevel(6);
    LoadPlaying(6);
    Win(3);
    UntilClaims();
    Press(win()->btnClaim);
    for (int i = 0; i < 120 && !Shown(win()->btnNextLevel); ++i) // the reward panel leaves first
        Advance(kStep);
    ASSERT_TRUE(Shown(win()->btnNextLevel));
    EXPECT_FALSE(Shown(win()->btnHome));
    // The two checks at 1.95 s and 2.05 s after the next button appears enclose the two-second
    // delay.
    Advance(1.95);
    EXPECT_FALSE(Shown(win()->btnHome));
    Advance(0.1);
    EXPECT_TRUE(Shown(win()->btnHome));

    ads.interstitialReady = true;
    Press(win()->btnNextLevel);
    ASSERT_TRUE(ads.Showing());
    Advance(1);
    EXPECT_TRUE(Shown(win())); // still this game behind the advert
    // A failed advert must not block the player: the next level loads all the same.
    ads.Finish(AdsGateway::ADS_CALLBACK_STATE::FAIL);
    engine->StepFrames(2);
    ASSERT_NE(GamePlayManager::instance, nullptr);
    EXPECT_EQ(GamePlayManager::instance->level, 7);
    EXPECT_FALSE(Shown(GamePlayManager::instance->winPopup));
}

TEST_F(WinPopupTest, HomeLoadsTheMenu) {
    LoadPlaying(6);
    Win(1);
    UntilClaims();
    Press(win()->btnClaim);
    // Long enough for the reward panel to leave and the two-second delay of the home button to
    // pass.
    Advance(3);
    Press(win()->btnHome);
    engine->StepFrames(2);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Menu");
}
} // namespace
