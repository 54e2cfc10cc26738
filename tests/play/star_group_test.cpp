/*
 * Checks the star meter alone, on a bare object in a fresh engine with an in-memory store. Tests
 * set the meter's fields directly, then call AddScore or advance engine time and read the fields
 * back. The fall depends on the global game state, so Config is reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/store.h"
#include "play/StarGroup.h"
#include "state/Config.h"

class StarGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Store::UseInMemory();
        Config::ResetForTests();
        engine = std::make_unique<eng::Engine>();
        stars = eng::GameObject::Create("StarGroup")->AddComponent<StarGroup>();
        stars->InitStarGroup(ConfigLevelGame{});
    }
    void TearDown() override {
        engine.reset();
        Config::ResetForTests();
    }
    std::unique_ptr<eng::Engine> engine;
    StarGroup* stars = nullptr;
};

struct ScoreCase {
    int currStar;
    float score;
    float after;
};

class AddScoreTest : public StarGroupTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(AddScoreTest, AMatchAddsThreeCappedAtFullAndBelowTheLostStar) {
    stars->currStar = GetParam().currStar;
    stars->score = GetParam().score;
    // Nonzero, so the reset to 0 shows.
    stars->countDownTimeA = 4;
    stars->AddScore();
    EXPECT_FLOAT_EQ(stars->score, GetParam().after);
    EXPECT_EQ(stars->countDownTimeA, 0);
}

// 98.5 + 3 stops at 100; with two stars 73.5 + 3 = 76.5 is held just under 75, so the lost star
// stays lost; 90 meets no cap.
INSTANTIATE_TEST_SUITE_P(Cases, AddScoreTest,
                         ::testing::Values(ScoreCase{3, 98.5f, 100}, ScoreCase{2, 73.5f, 74.99f},
                                           ScoreCase{3, 90, 93}),
                         [](const auto& i) { return "Case" + std::to_string(i.index); });

TEST_F(StarGroupTest, TheScoreFallsAfterTheGraceTimeOnlyWhilePlaying) {
    engine->AdvanceSeconds(6);
    EXPECT_FLOAT_EQ(stars->score, 100); // not playing: nothing moves
    Config::gameState = Config::GAME_STATE::PLAYING;
    // The six idle seconds did not use up the grace time.
    engine->AdvanceSeconds(4.95);
    EXPECT_FLOAT_EQ(stars->score, 100);
    // Seven seconds played: two past the grace, a point each.
    engine->AdvanceSeconds(2.05);
    EXPECT_NEAR(stars->score, 98, 0.1);
    EXPECT_EQ(stars->currStar, 3);
    engine->AdvanceSeconds(24.5); // 74 rounds up below 75: the third star goes
    EXPECT_EQ(stars->currStar, 2);
}

TEST_F(StarGroupTest, AtZeroTheMeterStopsForGood) {
    stars->score = 0.5f;
    // Past the grace time, so the fall starts at once.
    stars->countDownTimeA = 10;
    Config::gameState = Config::GAME_STATE::PLAYING;
    engine->AdvanceSeconds(1);
    EXPECT_EQ(stars->score, 0);
    EXPECT_FALSE(stars->isCountDownTime);
    stars->AddScore();
    EXPECT_EQ(stars->score, 0);
}
