// The game put away (the page hidden, the window minimised or out of focus): play pauses behind the
// pause popup with the sound held, and coming back lets the sound go on under the popup.
#include "engine/app_focus.h"
#include "play/LosePopup2.h"
#include "play/PausePopup2.h"
#include "popup_fixture.h"

namespace {

class PutAwayTest : public PopupTest {};

TEST_F(PutAwayTest, PlayPausesBehindThePausePopupWithTheSoundHeldUntilTheGameIsBack) {
    LoadPlaying(6);
    eng::AppFocus::SetPutAway(true);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PAUSE);
    EXPECT_TRUE(sound->suspended());
    Advance(1);
    EXPECT_TRUE(Shown(gpm->pausePopup));

    eng::AppFocus::SetPutAway(false);
    EXPECT_FALSE(sound->suspended());
    Advance(1);
    EXPECT_TRUE(Shown(gpm->pausePopup)) << "the player goes on with the popup's own button";
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PAUSE);
}

TEST_F(PutAwayTest, APopupAlreadyInFrontOrAnEndOfLevelIsLeftAsItIs) {
    LoadPlaying(6);
    gpm->SetGameLose();
    Advance(0.5);
    eng::AppFocus::SetPutAway(true);
    Advance(1);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::LOSE);
    EXPECT_FALSE(Shown(gpm->pausePopup));
    EXPECT_TRUE(Shown(gpm->losePopup));
    EXPECT_TRUE(sound->suspended());
}

} // namespace
