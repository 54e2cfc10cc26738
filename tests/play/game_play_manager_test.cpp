/*
 * Checks the play controller without the play scene, on a bare engine and an in-memory store. Make
 * adds a controller whose fields the tests mostly set themselves before calling it directly; the
 * level choice tests step a frame instead, so that Start reads the stored level. Shared state in
 * Config is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/store.h"
#include "play/GamePlayManager.h"
#include "state/Config.h"

class GamePlayManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Store::UseInMemory();
        Config::ResetForTests();
        engine = std::make_unique<eng::Engine>();
    }
    void TearDown() override {
        // The engine and its objects go first, so that nothing they write while being destroyed
        // outlives the reset.
        engine.reset();
        Config::ResetForTests();
    }
    GamePlayManager* Make() {
        return eng::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    }
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(GamePlayManagerTest, TheRunningLevelDrivesTheTutorialsWhileTheControllerLives) {
    GamePlayManager* gpm = Make();
    gpm->level = 1;
    EXPECT_TRUE(Config::CheckTutorial_1());
    eng::Destroy(gpm->gameObject());
    engine->StepFrames(1);
    EXPECT_EQ(GamePlayManager::instance, nullptr);
    EXPECT_FALSE(Config::CheckTutorial_1());
}

TEST_F(GamePlayManagerTest, WinAndLoseHappenOnce) {
    GamePlayManager* gpm = Make();
    gpm->level = 7;
    Config::GetCurrLevel();
    gpm->SetGameWin();
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    EXPECT_EQ(Config::currLevel, 8);
    EXPECT_EQ(Config::currSelectLevel, 8);
    // With level at 8, a win counted again would move currLevel on to 9, so 8 proves it was
    // ignored.
    gpm->level = 8;
    gpm->SetGameWin(); // already won: nothing more
    EXPECT_EQ(Config::currLevel, 8);
    gpm->SetGameLose();
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::LOSE);
}

struct LevelChoice {
    int stored;
    int played;
};
class LevelChoiceTest : public GamePlayManagerTest, public ::testing::WithParamInterface<LevelChoice> {};

TEST_P(LevelChoiceTest, TheStoredLevelIsClampedTo1To1000) {
    // Stored before the controller is made, because Start picks the level from it.
    eng::Store::Current().SetInt("CURR_LEVEL", GetParam().stored);
    GamePlayManager* gpm = Make();
    engine->StepFrames(1); // Start: the level template is missing here, which is logged
    EXPECT_EQ(gpm->level, GetParam().played);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
}

// Below the range gives 1, above it 1000, and 37 is kept; the suffix makes names such as Stored37.
INSTANTIATE_TEST_SUITE_P(Stored, LevelChoiceTest,
                         ::testing::Values(LevelChoice{0, 1}, LevelChoice{1200, 1000}, LevelChoice{37, 37}),
                         [](const auto& i) { return "Stored" + std::to_string(i.param.stored); });

TEST_F(GamePlayManagerTest, TheHintSpendsOneAndTheHandGoes) {
    GamePlayManager* gpm = Make();
    Config::SetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST, 3);
    gpm->SetSuggestSuccess();
    EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST), 2);
    gpm->handGuild = eng::GameObject::Create("hand")->ref();
    // A value other than zero, so that the check below shows the timer is reset.
    gpm->timeAutoSuggest_Shuffle = 4;
    gpm->HideTut_HandGuide();
    EXPECT_FALSE(gpm->handGuild.get());
    EXPECT_EQ(gpm->timeAutoSuggest_Shuffle, 0);
}
