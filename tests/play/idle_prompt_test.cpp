// The idle prompt: ten seconds of play without a move bring the hand to the hint or shuffle button.
#include "engine/tween.h"
#include "play_scene_fixture.h"

namespace {
using H = Config::ITEMHELP_TYPE;
}

class IdlePromptTest : public PlaySceneTest {
protected:
    // The button the hand points at, or nullptr without a hand.
    TalUIButton* HandTarget() {
        eng::GameObject* hand = gpm->handGuild.get();
        if (!hand) return nullptr;
        // The hand points at a button when its centre lies inside that button's screen rectangle.
        // A hand over none of the three gives nullptr too, so tests that expect no hand check
        // handGuild itself.
        eng::Vec2 at = eng::UI::ScreenRectOf(hand).Center();
        for (TalUIButton* b : {gpm->btnUndo, gpm->btnSuggest, gpm->btnShuffle})
            if (eng::UI::ScreenRectOf(b->gameObject()).Contains(at)) return b;
        return nullptr;
    }
};

TEST_F(IdlePromptTest, TenSecondsWithoutAMovePointAtTheHint) {
    LoadPlaying(5);
    Advance(9.9);
    EXPECT_EQ(gpm->handGuild.get(), nullptr);
    // 9.9 + 0.15 = 10.05 s, so the hand has to come in the short span around the ten-second mark.
    Advance(0.15);
    EXPECT_EQ(HandTarget(), gpm->btnSuggest);
    EXPECT_TRUE(gpm->isShowAutoSuggest_Shuffle);
    // It waits for the next move; a move takes the hand away and starts the count again.
    Advance(15);
    EXPECT_EQ(HandTarget(), gpm->btnSuggest);
    gpm->HideTut_HandGuide();
    engine->StepFrames(1);
    EXPECT_EQ(gpm->handGuild.get(), nullptr);
    // A count left at its old value would already be past ten and bring the hand straight back.
    Advance(9.5);
    EXPECT_EQ(gpm->handGuild.get(), nullptr);
}

TEST_F(IdlePromptTest, PacedAsAWindowTheHandStillComesAtTenSeconds) {
    LoadPlaying(5);
    // 30 steps a second make 297 steps in 9.9 s, under the limit of 356.4 below; 60 a second would
    // make 594 and fail.
    eng::Tweens::SetDecorativeRate(30);
    // The breathing wheel button's 30 steps a second, and little more.
    EXPECT_LT(engine->AdvanceSecondsPaced(9.9, kStep), 9.9 * 60 * 0.6);
    EXPECT_EQ(gpm->handGuild.get(), nullptr);
    engine->AdvanceSecondsPaced(0.15, kStep);
    EXPECT_EQ(HandTarget(), gpm->btnSuggest);
}

TEST_F(IdlePromptTest, WithoutHintsTheShuffleAndWithNeitherTheHintAgain) {
    struct Case {
        int hints, shuffles;
        TalUIButton* GamePlayManager::*target;
    };
    // target is a pointer to member so that it is resolved against the gpm in place after
    // LoadPlaying.
    for (Case c : {Case{0, 2, &GamePlayManager::btnShuffle}, Case{0, 0, &GamePlayManager::btnSuggest}}) {
        Config::SetCount_ItemHelp(H::SUGGEST, c.hints);
        Config::SetCount_ItemHelp(H::SHUFFLE, c.shuffles);
        LoadPlaying(6);
        Advance(10.05);
        EXPECT_EQ(HandTarget(), gpm->*c.target) << c.hints << " hints, " << c.shuffles << " shuffles";
    }
}

TEST_F(IdlePromptTest, TapsOnTheBoardAreMoves) {
    LoadPlaying(5);
    Advance(8);
    for (ItemTile* t : board->BoardTiles())
        if (t->GetTouch_Avaiable()) {
            Tap(t);
            break;
        }
    // With no touchable tile nothing is tapped and the count stays near 8, so this check also
    // catches a loop that found none.
    EXPECT_LT(gpm->timeAutoSuggest_Shuffle, 0.1f);
    Advance(9);
    EXPECT_EQ(gpm->handGuild.get(), nullptr);
}

TEST_F(IdlePromptTest, PausedTimeIsNeitherCountedNorReset) {
    LoadPlaying(5);
    Advance(6);
    Config::gameState = Config::GAME_STATE::PAUSE;
    Advance(30);
    EXPECT_NEAR(gpm->timeAutoSuggest_Shuffle, 6, 0.05);
    Config::gameState = Config::GAME_STATE::PLAYING;
    // 6 + 3.9 = 9.9 s of play, then 10.1 s. A pause that reset the count would leave it at 4.1 and
    // no hand would come.
    Advance(3.9);
    EXPECT_EQ(gpm->handGuild.get(), nullptr);
    Advance(0.2);
    EXPECT_NE(gpm->handGuild.get(), nullptr);
}

TEST_F(IdlePromptTest, NoPromptBeforeLevel5) {
    for (int level : {1, 2, 3, 4}) {
        LoadPlaying(level);
        Advance(25);
        EXPECT_EQ(gpm->handGuild.get(), nullptr) << "level " << level;
        EXPECT_FALSE(gpm->isShowAutoSuggest_Shuffle);
    }
}
