// The advert manager keeps a screen's callback and answers it again with FAIL when a later load fails,
// even after the video has paid. The play popups act on the first answer only: the late FAIL neither
// unlocks a popup that is closing after granting (a second claim) nor says that the video failed.
#include "play/FreeItemPopup.h"
#include "play/LosePopup2.h"
#include "play/WinPopup2.h"
#include "popup_fixture.h"

namespace {
using H = Config::ITEMHELP_TYPE;
using S = AdsGateway::ADS_CALLBACK_STATE;

TEST_F(PopupTest, AFailAfterTheWinMultiplierPaidNeitherUnlocksTheClaimsNorSaysItFailed) {
    LoadPlaying(6);
    Config::SetCoin(100);
    gpm->starGroup->currStar = 3;
    gpm->SetGameWin();
    Advance(1.3);
    WinPopup2* win = gpm->winPopup;
    Press(win->btnClaimxReward);
    const int paid = 5 * win->xReward;
    ads.Finish(S::SUCCESS);
    EXPECT_EQ(Config::currCoin, 100 + paid);
    ads.AnswerAgain(S::FAIL); // the reload after the video failed
    EXPECT_TRUE(Shown(win->lockGroup)) << "the claims are open again while the panel leaves";
    eng::Harness::Tap(*engine, CentreOf(win->btnClaim));
    Advance(1.5);
    EXPECT_EQ(Config::currCoin, 100 + paid) << "claimed twice";
    EXPECT_FALSE(Toasted("Claim Reward Fail!"));
    EXPECT_TRUE(Shown(win->btnNextLevel));
}

TEST_F(PopupTest, AFailAfterTheReviveVideoPaidSaysNothingDuringPlay) {
    LoadPlaying(6);
    gpm->SetGameLose();
    Advance(0.9);
    Press(gpm->losePopup->btnContinue_Video);
    ads.Finish(S::SUCCESS);
    ads.AnswerAgain(S::FAIL);
    Advance(0.1);
    EXPECT_FALSE(Toasted("Revive Fail!"));
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    EXPECT_TRUE(gpm->isRevive);
}

TEST_F(PopupTest, AFailAfterTheFreeItemVideoPaidLeavesTheClosingPopupLocked) {
    LoadPlaying(6);
    Config::SetCount_ItemHelp(H::SUGGEST, 0);
    Config::SetCoin(40);
    gpm->SetUpdate_CountItem();
    Press(gpm->btnSuggest);
    FreeItemPopup* free = gpm->freeItemPopup;
    Advance(1);
    Press(free->btnWatchAds);
    ads.Finish(S::SUCCESS);
    ads.AnswerAgain(S::FAIL);
    EXPECT_TRUE(Shown(free->lockGroup)) << "another video could be asked for while it closes";
    Advance(0.5);
    EXPECT_FALSE(Shown(free));
    EXPECT_EQ(Config::GetCount_ItemHelp(H::SUGGEST), 1);
    EXPECT_EQ(ads.rewardShows, 1);
}
} // namespace
