// "Show me the way" in the real play scene: after a loss the lose popup offers the deal's winning
// line, which the next scene taps on the same deal, from its start, at a pace a player can follow;
// Skip and Stop; the watched win stores nothing; then the same deal to try.
#include <cmath>
#include <map>
#include <utility>

#include "ads/AdsSettings.h"
#include "ads/AnalyticsEvents.h"
#include "engine/ui/text.h"
#include "play/LosePopup2.h"
#include "play/ShowTheWay.h"
#include "play/WinPopup2.h"
#include "popup_fixture.h"

namespace {

// The analytics rows of that name the play scene's hooks wrote.
int Logged(const std::string& name) {
    int n = 0;
    for (const eng::StoreEvent& e : eng::Store::Current().Events())
        n += e.name == name;
    return n;
}

// Every stored value, as text.
std::map<std::string, std::string> SaveNow() {
    std::map<std::string, std::string> values;
    auto& store = eng::Store::Current();
    for (const std::string& key : store.Keys())
        values[key] = store.TypeOf(key) == eng::KeyValueStore::ValueType::Text
                          ? store.GetString(key)
                          : std::to_string(store.GetInt64(key));
    return values;
}

class ShowTheWayTest : public PopupTest {
protected:
    static constexpr int kLevel = 12;

    void SetUp() override {
        PopupTest::SetUp();
        AdsSettings::current().analytics = true;
    }
    void TearDown() override {
        AdsSettings::current().analytics = false;
        PopupTest::TearDown();
    }
    LosePopup2* lose() { return gpm->losePopup; }

    // Plays a little (two taps and a shuffle, so the board is no longer the deal as dealt), then loses
    // and declines the revive: the retry panel is up.
    void PlayALittleAndLose() {
        LoadPlaying(kLevel);
        dealt = board->dealAsDealt;
        for (int taps = 0; taps < 2; ++taps)
            for (ItemTile* tile : board->BoardTiles())
                if (tile->GetTouch_Avaiable()) {
                    Tap(tile);
                    Advance(0.6);
                    break;
                }
        board->SetShuffle();
        Advance(1.0);
        gpm->SetGameLose();
        Advance(2.8);
        Press(lose()->btnNoThanks);
        Advance(0.5);
        ASSERT_TRUE(Shown(lose()->popupAction));
    }
    // The new scene after a reload, its board landed.
    void TakeNewScene() {
        engine->StepFrames(2);
        ASSERT_NE(GamePlayManager::instance, gpm);
        gpm = GamePlayManager::instance;
        board = GameLevelManager::instance;
        ASSERT_NE(board, nullptr);
        for (int i = 0; i < 600 && Config::gameState == Config::GAME_STATE::START; ++i)
            engine->StepFrames(1);
    }
    // Advances until the way's end shows (at most `seconds`).
    bool WaitForTheEnd(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (Shown(lose()->popupAction)) break;
            Advance(0.1);
        }
        Advance(0.3); // its buttons come in
        return Shown(lose()->popupAction);
    }
    std::string Title() const { return gpm->losePopup->txtActionTitle->text; }

    DealRecord dealt;
};

TEST_F(ShowTheWayTest, TheWayReplaysTheDealFromItsStartWinsAndStoresNothingThenOffersTheSameDeal) {
    PlayALittleAndLose();
    EXPECT_EQ(Title(), LosePopup2::LOST_TITLE);
    ASSERT_TRUE(Shown(lose()->btnShowWay));
    ASSERT_FALSE(dealt.line.empty());
    const auto before = SaveNow();
    ads.interstitialReady = true; // neither the way nor its retry shows one

    Press(lose()->btnShowWay);
    EXPECT_EQ(Logged(AnalyticsEvents::SHOW_WAY), 1);
    TakeNewScene();
    ASSERT_TRUE(gpm->watchingWay);
    EXPECT_EQ(RecordDeal(*board, kLevel, board->dealWinningLine).kinds, dealt.kinds) << "not the same deal";
    EXPECT_EQ(board->dealWinningLine, dealt.line);
    EXPECT_TRUE(Shown(gpm->wayReplay->bar));
    EXPECT_FALSE(Shown(gpm->btnUndo)) << "the way uses no power-up";

    ASSERT_TRUE(WaitForTheEnd(dealt.line.size() * 1.0 + 5));
    EXPECT_EQ(gpm->wayReplay->TapsDone(), dealt.line.size());
    EXPECT_TRUE(board->boardModel.Won());
    EXPECT_EQ(Title(), LosePopup2::WAY_TITLE);
    EXPECT_TRUE(Shown(lose()->btnRestart));
    EXPECT_TRUE(Shown(lose()->btnShowWay)) << "to watch it again";
    EXPECT_FALSE(Shown(gpm->wayReplay->bar));
    EXPECT_FALSE(Shown(gpm->winPopup)) << "a watched win is not a win";
    EXPECT_EQ(SaveNow(), before) << "no stars, coins or level from a watched win";
    EXPECT_EQ(Logged(AnalyticsEvents::LEVEL_WIN), 0);
    EXPECT_EQ(Logged(AnalyticsEvents::LEVEL_START), 1) << "a watched way is no level start";

    Press(lose()->btnRestart);
    TakeNewScene();
    EXPECT_FALSE(gpm->watchingWay);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    EXPECT_EQ(RecordDeal(*board, kLevel, {}).kinds, dealt.kinds) << "the retry deals the same deal";
    EXPECT_EQ(ads.interstitialShows, 0);
    EXPECT_EQ(Logged(AnalyticsEvents::LEVEL_START), 2);
}

TEST_F(ShowTheWayTest, TheWayTapsAtAPaceToFollowStopOffersTheRetryAndSkipFinishesQuickly) {
    Config::SetCurrLevel(20); // a player past level 1 sees an interstitial on the way home
    PlayALittleAndLose();
    Press(lose()->btnShowWay);
    TakeNewScene();
    ASSERT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    WayReplay* way = gpm->wayReplay;
    // A hand points at each tile for the whole wait before its tap.
    auto handOnTapNext = [&] {
        const eng::GameObject* hand = way->Hand();
        if (!hand || !hand->activeInHierarchy()) return false;
        for (ItemTile* tile : board->BoardTiles())
            if (board->ModelTile(tile) == dealt.line[way->TapsDone()]) {
                const eng::Vec3 a = hand->transform()->position(), b = tile->transform()->position();
                return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
            }
        return false;
    };
    EXPECT_TRUE(handOnTapNext());
    Advance(WayReplay::TAP_SECONDS - 0.05);
    EXPECT_EQ(way->TapsDone(), 0u);
    EXPECT_TRUE(handOnTapNext());
    Advance(0.1);
    EXPECT_EQ(way->TapsDone(), 1u);
    EXPECT_TRUE(handOnTapNext()) << "on to the next tile at once";
    Advance(2 * WayReplay::TAP_SECONDS);
    EXPECT_EQ(way->TapsDone(), 3u);

    Press(way->btnStop); // the press animation takes half a second
    const std::size_t stoppedAt = way->TapsDone();
    Advance(3.0);
    EXPECT_EQ(way->TapsDone(), stoppedAt);
    EXPECT_FALSE(way->Playing());
    EXPECT_TRUE(Shown(lose()->popupAction));
    EXPECT_EQ(Title(), LosePopup2::WAY_STOPPED_TITLE);
    EXPECT_TRUE(Shown(lose()->btnRestart));
    ASSERT_TRUE(Shown(lose()->btnShowWay)) << "the way again";

    Press(lose()->btnShowWay);
    TakeNewScene();
    way = gpm->wayReplay;
    EXPECT_EQ(way->TapsDone(), 0u) << "from the deal's start again";
    Advance(WayReplay::TAP_SECONDS + 0.05);
    Press(way->btnSkip);
    Advance(0.6); // the press animation
    EXPECT_FALSE(way->Hand() && way->Hand()->activeInHierarchy()) << "no hand while the line hurries";
    const double paced = (dealt.line.size() - way->TapsDone()) * WayReplay::TAP_SECONDS;
    ASSERT_TRUE(WaitForTheEnd(paced / 2)) << "Skip did not hurry the line";
    EXPECT_TRUE(board->boardModel.Won());
    EXPECT_EQ(Title(), LosePopup2::WAY_TITLE);

    ads.interstitialReady = true;
    Advance(2.0); // Home comes in last
    Press(lose()->btnHome);
    engine->StepFrames(2);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(ads.interstitialShows, 0) << "the way costs no advert";
}

// Adverts off and fair deals off: no advert is needed, and the line is the solver's, found at the loss.
TEST_F(ShowTheWayTest, WithAdvertsOffAndFairDealsOffTheSolversLineIsShownAndWins) {
    AdsGateway::Register(nullptr);
    ASSERT_TRUE(AdsGateway::AdvertsOff());
    Config::SetFairDeals(false);
    LoadPlaying(kLevel);
    ASSERT_TRUE(AdsGateway::AdvertsOff());
    EXPECT_TRUE(board->dealWinningLine.empty());
    gpm->isRevive = true; // straight to the retry panel
    gpm->SetGameLose();
    Advance(0.5);
    ASSERT_TRUE(Shown(lose()->btnShowWay));
    const DealRecord deal = board->dealAsDealt;
    ASSERT_FALSE(deal.line.empty());
    Press(lose()->btnShowWay);
    TakeNewScene();
    EXPECT_EQ(board->dealWinningLine, deal.line);
    ASSERT_TRUE(WaitForTheEnd(deal.line.size() * 1.0 + 5));
    EXPECT_TRUE(board->boardModel.Won());
    EXPECT_EQ(Title(), LosePopup2::WAY_TITLE);
}

// A deal with no known line (fair deals off, and none the solver finds) is not offered.
TEST_F(ShowTheWayTest, ADealWithNoKnownLineOffersNoWay) {
    Config::SetFairDeals(false);
    LoadPlaying(kLevel);
    // Two tiles of one kind made another's: no kind comes in threes, so nothing wins it.
    std::vector<int>& kinds = board->dealAsDealt.kinds;
    for (std::size_t i = 1; i < kinds.size(); ++i)
        if (kinds[i] != kinds[0]) {
            kinds[i] = kinds[0];
            break;
        }
    gpm->isRevive = true;
    gpm->SetGameLose();
    Advance(3.0);
    EXPECT_TRUE(Shown(lose()->btnRestart));
    EXPECT_FALSE(Shown(lose()->btnShowWay));
}
} // namespace
