// The play scene controller in the real scene: level choice, the staged display, the game states.
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/ui/text.h"
#include "menu/MenuManager.h"
#include "play/PausePopup2.h"
#include "play_scene_fixture.h"

namespace {
// A null component counts as not shown, and so does one whose own flag is on under a hidden
// parent.
bool Active(const eng::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}
} // namespace

// A retry replays the picked level; the next game goes back to the stored level.
TEST_F(PlaySceneTest, APickedLevelIsReplayedByARetryAndTheNextGameIsTheStoredLevel) {
    // The stored level, 20, differs from the picked 7, so the level found after a load tells which
    // of the two was used.
    Config::SetCurrLevel(20);
    Load(7);
    EXPECT_EQ(gpm->level, 7);
    // The pick is used up by the load, so a retry can't lean on this flag to find level 7 again.
    EXPECT_FALSE(Config::isSelectLevel);
    EXPECT_EQ(gpm->txtLevel->text, "Level: 7");
    // Two rounds, because a replay started from a replay must keep the level as well.
    for (int retry = 0; retry < 2; ++retry) {
        gpm->SetReplayGame();
        // The scene is loaded anew, which takes the same two frames as in Load. The old controller
        // must not be used after them, hence the new pointer taken below.
        engine->StepFrames(2);
        ASSERT_NE(GamePlayManager::instance, nullptr);
        EXPECT_NE(GamePlayManager::instance, gpm);
        gpm = GamePlayManager::instance;
        EXPECT_EQ(gpm->level, 7) << "retry " << retry;
        EXPECT_EQ(gpm->levelFrom, LevelFrom::Replay);
    }
    gpm->SetNextGame();
    engine->StepFrames(2);
    ASSERT_NE(GamePlayManager::instance, nullptr);
    EXPECT_EQ(GamePlayManager::instance->level, 20);
    EXPECT_EQ(GamePlayManager::instance->levelFrom, LevelFrom::CurrentLevel);
}

TEST_F(PlaySceneTest, TheDisplayComesInByStagesAndPlayStartsWhenTheBoardHasLanded) {
    // Load, not LoadPlaying: the stages pass while the state is still START.
    Load(5);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
    EXPECT_TRUE(gpm->lockGroup->activeSelf());
    struct Stage {
        double at;
        std::vector<const eng::Component*> shown;
    };
    const std::vector<const eng::Component*> all = {gpm->btnUndo,    gpm->txtLevel, gpm->starGroup,
                                                    gpm->btnSuggest, gpm->btnPause, gpm->btnWatchVideo,
                                                    gpm->btnShuffle};
    // Load has already run two frames, so the count starts at about 0.033 s and the first step is
    // 0.15 - 0.033 = 0.117 s. Later steps are the difference between two stages, such as 0.25 -
    // 0.15 = 0.10 s.
    double t = 2 * kStep;
    for (const Stage& s :
         std::vector<Stage>{{0.15, {}},
                            {0.25, {gpm->btnUndo}},
                            {0.55, {gpm->btnUndo, gpm->txtLevel, gpm->starGroup, gpm->btnSuggest}},
                            {0.75, all}}) {
        Advance(s.at - t);
        t = s.at;
        // Goes through the whole set at every stage, so a part that enters too early fails just as
        // one that is late.
        for (const eng::Component* c : all) {
            bool expected = std::find(s.shown.begin(), s.shown.end(), c) != s.shown.end();
            EXPECT_EQ(Active(c), expected) << c->gameObject()->name << " at " << s.at;
        }
        // The label's panel enters with it, not before.
        eng::GameObject* levelPanel = gpm->txtLevel->transform()->parent()->gameObject();
        // True at 0.55 and 0.75, false at 0.15 and 0.25. The panel's own flag is read, whatever
        // its parents do.
        EXPECT_EQ(levelPanel->activeSelf(), s.at > 0.5) << "level panel at " << s.at;
    }
    // The bar stands where the display's anchor is, given at once and again 0.02 s later.
    EXPECT_NEAR(board->posSlotBG.y, gpm->SlotAnchor().y, 1e-3);
    // At most 600 frames, 10 s of game time: a board that never lands fails the check below
    // instead of hanging the run.
    for (int i = 0; i < 600 && Config::gameState == Config::GAME_STATE::START; ++i)
        engine->StepFrames(1);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    EXPECT_FALSE(gpm->lockGroup->activeSelf());
    EXPECT_GE(sound->PlayCount("Sound/showView"), 1);
}

TEST_F(PlaySceneTest, DueTutorialsStartWithPlay) {
    // SetUp marks this tutorial as finished. Removing its key before the load makes it due again.
    eng::Store::Current().DeleteKey("tut_3");
    Config::isShowTut3 = false;
    LoadPlaying(3);
    EXPECT_TRUE(Config::isShowTut3);
    EXPECT_TRUE(gpm->tut3Obj->activeSelf());
    ASSERT_NE(gpm->handGuild.get(), nullptr);
    // Lifted above the overlay; the hint puts it back in its place and ends the tutorial.
    EXPECT_EQ(gpm->btnSuggest->transform()->GetSiblingIndex(),
              static_cast<int>(gpm->btnSuggest->transform()->parent()->children().size()) - 1);
    gpm->TouchSuggest();
    EXPECT_FALSE(Config::isShowTut3);
    EXPECT_FALSE(Config::CheckTutorial_3());
    EXPECT_EQ(gpm->btnSuggest->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(gpm->handGuild.get(), nullptr);
}

// A guide waits for its button; with none of its power-up owned (a damaged save) that button would
// only open the shop, so the guide gives the one unit it teaches.
struct GuideCase {
    int level;
    Config::ITEMHELP_TYPE type;
    // Store key that marks the guide as done; the test deletes it to make the guide due.
    const char* tutKey;
    // Name of the scene object the harness taps.
    const char* button;
};

class GuideWithNoneOwned : public PlaySceneTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(GuideWithNoneOwned, GivesTheUnitItTeachesAndEndsOnThePress) {
    const GuideCase c = GetParam();
    eng::Store::Current().DeleteKey(c.tutKey);
    Config::SetCount_ItemHelp(c.type, 0);
    // With no coins either, a purchase can't be the source of the unit counted below.
    Config::SetCoin(0);
    LoadPlaying(c.level);
    EXPECT_EQ(Config::GetCount_ItemHelp(c.type), 1);
    ASSERT_TRUE(eng::Harness::TapObject(*engine, c.button));
    // Leaves time for the press animation, after which the button acts.
    Advance(1.0);
    // One check serves both cases: level 3 raises the first flag, level 4 the second.
    EXPECT_FALSE(Config::isShowTut3 || Config::isShowTut4);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING); // no shop in front
}

INSTANTIATE_TEST_SUITE_P(
    HintAndShuffle, GuideWithNoneOwned,
    ::testing::Values(GuideCase{3, Config::ITEMHELP_TYPE::SUGGEST, "tut_3", "btnSuggest"},
                      GuideCase{4, Config::ITEMHELP_TYPE::SHUFFLE, "tut_4", "btnShuffle"}));

TEST_F(PlaySceneTest, TheFirstLevelDimsTheBoardForItsGuide) {
    eng::Store::Current().DeleteKey("tut_1");
    LoadPlaying(1);
    EXPECT_TRUE(gpm->tut1Obj->activeSelf());
    // The dimming is far bigger than the screen: as a picture it would be made at that size.
    eng::DrawList list;
    eng::DrawPasses::Build(list);
    // SetUp makes the screen 540 x 960, or 518,400 pixels, so a textured quad must stay under
    // 1,555,200. Quads without a texture are not measured.
    const float screen = static_cast<float>(eng::Screen::width()) * static_cast<float>(eng::Screen::height());
    for (const eng::DrawCommand& c : list.commands())
        if (c.kind == eng::DrawCommand::Kind::Quad && !c.texture.empty()) {
            EXPECT_LT(c.dst.w * c.dst.h, 3 * screen)
                << c.texture << " is drawn as a picture of " << c.dst.w << " x " << c.dst.h;
        }
    gpm->HideTut1();
    EXPECT_FALSE(gpm->tut1Obj->activeSelf());
    EXPECT_FALSE(Config::CheckTutorial_1());
}

TEST_F(PlaySceneTest, WinAndLossHappenOnceAndTheButtonsStop) {
    Config::SetCurrLevel(6);
    LoadPlaying(6);
    gpm->SetGameLose();
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::LOSE);
    for (TalUIButton* b : {gpm->btnPause, gpm->btnWatchVideo, gpm->btnUndo, gpm->btnSuggest, gpm->btnShuffle})
        EXPECT_FALSE(b->Interactable());
    // Set by hand after the loss, so that a revive which reset the score or the stars would show
    // below.
    gpm->starGroup->score = 61;
    gpm->starGroup->currStar = 2;
    gpm->SetRevive_Success();
    EXPECT_TRUE(gpm->isRevive);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    EXPECT_EQ(gpm->starGroup->score, 61);
    EXPECT_EQ(gpm->starGroup->currStar, 2);
    for (TalUIButton* b : {gpm->btnPause, gpm->btnWatchVideo, gpm->btnUndo, gpm->btnSuggest, gpm->btnShuffle})
        EXPECT_TRUE(b->Interactable());
    // Capturing starts after the first loss, so the count covers just the two calls that follow:
    // the first is logged, the repeat must not be.
    eng::LogCapture log;
    gpm->SetGameLose();
    gpm->SetGameLose();
    EXPECT_EQ(log.Count("SetGameLose level 6 revived"), 1); // the second loss offers no revive
    gpm->SetGameWin();
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    EXPECT_EQ(Config::currLevel, 7);
    // Level 6 is now older than the current level 7, so winning it again would change nothing
    // anyway. Raised to 7, a second win that did count would move the current level to 8 and fail
    // the check.
    gpm->level = 7;
    gpm->SetGameWin(); // already won: nothing more
    EXPECT_EQ(Config::currLevel, 7);
}

TEST_F(PlaySceneTest, WinningAnOlderLevelKeepsTheStoredLevel) {
    Config::SetCurrLevel(20);
    LoadPlaying(3);
    gpm->SetGameWin();
    // Read from the store itself, since the value in memory could be right while the saved one is
    // not.
    EXPECT_EQ(eng::Store::Current().GetInt("CURR_LEVEL", 0), 20);
    EXPECT_EQ(Config::currSelectLevel, 20);
}

TEST_F(PlaySceneTest, WinningTheLastLevelKeepsItTheCurrentOneAndSaysAllAreDone) {
    Config::SetCurrLevel(Config::LEVEL_COUNT);
    // The win is called two frames after the load, without waiting for the board to land.
    Load(Config::LEVEL_COUNT);
    gpm->SetGameWin();
    // Counting on as after other wins would store 1001, a level past LEVEL_COUNT.
    EXPECT_EQ(eng::Store::Current().GetInt("CURR_LEVEL", 0), 1000);
    EXPECT_EQ(Config::currSelectLevel, 1000);
    EXPECT_EQ(eng::Harness::Dump()["values"]["ui.toasts"]["last"].back(), "All levels done!");
    // The play scene goes away here, so gpm must not be used until Load sets it again.
    eng::SceneManager::LoadScene("Menu");
    engine->StepFrames(2);
    ASSERT_NE(MenuManager::instance, nullptr);
    EXPECT_EQ(MenuManager::instance->txtLevel->text, "Level:1000");
    Advance(1);
    // Zero skips StartSceneForLevel, so no level is picked.
    Load(0); // Play from the menu: the stored level
    EXPECT_EQ(gpm->level, 1000);
}

TEST_F(PlaySceneTest, ThePauseAndWheelButtonsActOnlyWhilePlaying) {
    LoadPlaying(6);
    eng::LogCapture log;
    // The state is set by hand and the handlers are called directly, so it is their own check of
    // the state that is tested, not whether a tap can reach the buttons.
    Config::gameState = Config::GAME_STATE::SHOP;
    gpm->TouchPause();
    gpm->TouchWatchVideo();
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::SHOP);
    EXPECT_FALSE(gpm->pausePopup->gameObject()->activeSelf());
    EXPECT_FALSE(log.Contains("OpenSpinPopup"));
    Config::gameState = Config::GAME_STATE::PLAYING;
    ASSERT_TRUE(eng::Harness::TapObject(*engine, "btnPause"));
    Advance(1.0); // the press animation, then the action
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PAUSE);
    EXPECT_TRUE(gpm->pausePopup->gameObject()->activeSelf());
    EXPECT_EQ(gpm->pausePopup->level, 6);
}

struct RateCase {
    int level;
    // Whether the player has already rated before the win.
    bool rated;
    bool opens;
};
class RateRuleTest : public PlaySceneTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateRuleTest, TheRatingPopupIsAskedForHalfASecondAfterEveryFifthWinFrom15) {
    // Must come before the win, which is where the rule is decided or its delay begins.
    if (GetParam().rated) Config::SetRate();
    LoadPlaying(GetParam().level);
    eng::LogCapture log;
    gpm->SetGameWin();
    // The two steps end at 0.45 s and 0.55 s, on either side of the half second. The first check
    // holds for all cases, the second depends on the case.
    Advance(0.45);
    EXPECT_FALSE(log.Contains("OpenRatePopup"));
    Advance(0.1);
    EXPECT_EQ(log.Contains("OpenRatePopup"), GetParam().opens);
}

// 15 and 20 are multiples of five from 15 on, so they ask. 10 is a multiple but too low, 16 is
// high enough but no multiple, and the last 15 has been rated already.
INSTANTIATE_TEST_SUITE_P(Levels, RateRuleTest,
                         ::testing::Values(RateCase{15, false, true}, RateCase{20, false, true},
                                           RateCase{10, false, false}, RateCase{16, false, false},
                                           RateCase{15, true, false}));
