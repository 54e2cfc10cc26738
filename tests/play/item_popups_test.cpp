// Power-up buttons and the item popups in the real play scene: locks by level, the "+" badge, buying
// for coins, a free unit for a video, the tutorial that freezes the board.
#include "board/ItemTileSlot.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/BuyItemPopup.h"
#include "play/FreeItemPopup.h"
#include "play/LosePopup2.h"
#include "popup_fixture.h"

namespace {
using H = Config::ITEMHELP_TYPE;

struct LockCase {
    int level;
    bool undo, hint, shuffle; // pressable
};
class LockByLevelTest : public PopupTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockByLevelTest, PowerUpsUnlockOnLevels2To4AndStayLockedAfterARevive) {
    const LockCase c = GetParam();
    LoadPlaying(c.level);
    auto check = [&](const char* when) {
        EXPECT_EQ(gpm->btnUndo->Interactable(), c.undo) << when;
        EXPECT_EQ(gpm->btnSuggest->Interactable(), c.hint) << when;
        EXPECT_EQ(gpm->btnShuffle->Interactable(), c.shuffle) << when;
        // The Lock picture is checked on the shuffle button alone; it has to show exactly when the
        // button cannot be pressed.
        EXPECT_EQ(gpm->btnShuffle->transform()->Find("Lock")->gameObject()->activeSelf(), !c.shuffle) << when;
    };
    check("at start");
    // A lost game makes the three buttons unpressable, so the revive has to give them back by
    // level. Enabling them all would open the hint and the shuffle on level 2. Both calls go
    // straight to the manager, without the lose popup or a video.
    gpm->SetGameLose();
    gpm->SetRevive_Success();
    check("after a revive");
}

// Each level from 1 to 4 differs from the one before by one button; level 9 stands for play well
// past the last unlock.
INSTANTIATE_TEST_SUITE_P(Levels, LockByLevelTest,
                         ::testing::Values(LockCase{1, false, false, false}, LockCase{2, true, false, false},
                                           LockCase{3, true, true, false}, LockCase{4, true, true, true},
                                           LockCase{9, true, true, true}));

class ItemPopupTest : public PopupTest {
protected:
    // Level 6 has all three power-ups unlocked. The counts are written to Config behind the
    // manager's back, so SetUpdate_CountItem has to follow for the button to swap its number for
    // the "+" badge.
    void NoHintsWith(int coins) {
        LoadPlaying(6);
        Config::SetCount_ItemHelp(H::SUGGEST, 0);
        Config::SetCoin(coins);
        gpm->SetUpdate_CountItem();
    }
    BuyItemPopup* buy() { return gpm->buyItemPopup; }
};

TEST_F(ItemPopupTest, TheBadgeOpensTheBuyPopupAndAPurchaseAt250LeavesOneHintAnd150Coins) {
    ads.rewardReady = false;
    NoHintsWith(250);
    EXPECT_TRUE(Shown(gpm->txtSuggestAdd));
    EXPECT_FALSE(Shown(gpm->txtSuggestCount));
    Press(gpm->btnSuggest);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::SHOP);
    ASSERT_TRUE(Shown(buy()));
    EXPECT_EQ(buy()->icon->sprite, "Sprite/ui/bulb");
    EXPECT_EQ(buy()->txtCount->text, "1");
    // The buy button comes 0.4 s after the popup, the close button 1.2 s after it.
    double t = 0;
    // The close button is timed from the frame in which the buy button appears: 1.2 - 0.4 = 0.8 s
    // later, so it is still missing after 0.75 s and there after 0.85 s. The limit of 1 s keeps
    // the loop from running forever if the buy button never comes.
    for (; !Shown(buy()->btnWatchAds) && t < 1; t += kStep)
        Advance(kStep);
    EXPECT_FALSE(Shown(buy()->btnClose));
    Advance(0.75);
    EXPECT_FALSE(Shown(buy()->btnClose));
    Advance(0.1);
    EXPECT_TRUE(Shown(buy()->btnClose));

    // In this popup btnWatchAds is the button that pays with coins: one hint costs 100, and 250 -
    // 100 = 150.
    Press(buy()->btnWatchAds);
    EXPECT_EQ(Config::currCoin, 150);
    EXPECT_EQ(Config::GetCount_ItemHelp(H::SUGGEST), 1);
    EXPECT_TRUE(Toasted("Buy Success!"));
    EXPECT_EQ(gpm->txtSuggestCount->text, "1");
    EXPECT_TRUE(Shown(gpm->txtSuggestCount));
    EXPECT_TRUE(Shown(buy())); // the player may buy again

    Press(buy()->btnClose);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::SHOP); // until the panel has left
    Advance(0.5);
    EXPECT_FALSE(Shown(buy()));
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}

TEST_F(ItemPopupTest, At60CoinsThePurchaseOpensTheCoinShopAndSpendsNothing) {
    // With too few coins, a ready video would lead the badge to the free item popup instead.
    // Without one it opens the buy popup, where the purchase can then fail for want of 40 coins.
    ads.rewardReady = false;
    NoHintsWith(60);
    Press(gpm->btnSuggest);
    Advance(1);
    Press(buy()->btnWatchAds);
    EXPECT_TRUE(Toasted("Not enough Coin!"));
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(Config::currCoin, 60);
    EXPECT_EQ(Config::GetCount_ItemHelp(H::SUGGEST), 0);
    EXPECT_TRUE(Shown(buy()));
}

// (A hint that finds nothing spends nothing: the board's suggest tests.)
TEST_F(ItemPopupTest, UndoWithAnEmptyBarCostsNothingAndWithNoneLeftOffersOne) {
    ads.rewardReady = false;
    LoadPlaying(6);
    const int undos = Config::GetCount_ItemHelp(H::UNDO);
    ASSERT_TRUE(board->listItemSlots.empty());
    Press(gpm->btnUndo);
    EXPECT_EQ(Config::GetCount_ItemHelp(H::UNDO), undos);
    EXPECT_FALSE(Shown(buy()));
    // The bar is still empty, yet the press now opens the popup: having no undo left counts before
    // having nothing to undo.
    Config::SetCount_ItemHelp(H::UNDO, 0);
    gpm->SetUpdate_CountItem();
    Press(gpm->btnUndo);
    EXPECT_TRUE(Shown(buy()));
    EXPECT_EQ(buy()->icon->sprite, "Sprite/ui/undo");
}

TEST_F(ItemPopupTest, ShortOfCoinsWithAVideoReadyTheBadgeOffersAFreeUnit) {
    NoHintsWith(40);
    FreeItemPopup* free = gpm->freeItemPopup;
    Press(gpm->btnSuggest);
    ASSERT_TRUE(Shown(free));
    EXPECT_FALSE(Shown(buy()));
    Advance(1);
    // A failed video: no reward, no toast, the popup usable again.
    Press(free->btnWatchAds);
    // The lock covers the popup from the press until the advert's answer arrives through Finish.
    EXPECT_TRUE(Shown(free->lockGroup));
    ads.Finish(AdsGateway::ADS_CALLBACK_STATE::FAIL);
    EXPECT_FALSE(Shown(free->lockGroup));
    EXPECT_TRUE(free->btnWatchAds->Interactable());
    EXPECT_EQ(Config::GetCount_ItemHelp(H::SUGGEST), 0);
    // Watched to the end: one hint more, the popup closes itself and play resumes.
    Press(free->btnWatchAds);
    ads.Finish(AdsGateway::ADS_CALLBACK_STATE::SUCCESS);
    EXPECT_EQ(Config::GetCount_ItemHelp(H::SUGGEST), 1);
    // The hint is granted with the answer itself, but the state stays SHOP until the popup has
    // left.
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::SHOP);
    Advance(0.5);
    EXPECT_FALSE(Shown(free));
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    EXPECT_EQ(gpm->txtSuggestCount->text, "1");
    EXPECT_EQ(Config::currCoin, 40);
}

TEST_F(ItemPopupTest, WithNoVideoLoadedTheFreeItemPopupOffersOnlyItsClose) {
    LoadPlaying(6);
    ads.rewardReady = false;
    // Opened directly, because the badge would choose the buy popup while no video is ready.
    gpm->OpenFreeItemPopup(H::SHUFFLE);
    Advance(1.5);
    EXPECT_FALSE(gpm->freeItemPopup->btnWatchAds->Interactable());
    Press(gpm->freeItemPopup->btnClose);
    Advance(0.5);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}

TEST_F(ItemPopupTest, TutorialThreeFreezesTheTilesUntilTheHintButton) {
    // The stored key is removed before the load so that the tutorial starts; the assertion below
    // makes sure it did.
    eng::Store::Current().DeleteKey("tut_3");
    LoadPlaying(3);
    ASSERT_TRUE(Config::isShowTut3);
    ItemTile* tile = nullptr;
    // The tile taken is uncovered and touchable by its own state, so if the tap leaves the bar
    // empty, the tutorial held it back and not a tile on top.
    for (ItemTile* t : board->BoardTiles())
        if (t->itemTileState == Config::ITEMTILE_STATE::FLOOR && t->GetTouch_Avaiable()) tile = t;
    ASSERT_NE(tile, nullptr);
    Tap(tile);
    Advance(0.5);
    EXPECT_TRUE(board->listItemSlots.empty());
    Press(gpm->btnSuggest);
    EXPECT_FALSE(Config::isShowTut3);
    // The button has to be at child index 2 once the tutorial is over, whatever its place was
    // while it ran.
    EXPECT_EQ(gpm->btnSuggest->transform()->GetSiblingIndex(), 2);
}
} // namespace

namespace {
// The balance label of the coin pill `name` under `root`.
eng::Text* BalanceIn(eng::Transform* root, const std::string& name) {
    // A depth-first search that returns the first match. An object with the right name but no
    // txtCoin/Text label does not end it; its children and the rest of the tree are still
    // searched, and nullptr means none was found.
    if (root->name() == name)
        if (eng::Transform* t = root->Find("txtCoin/Text")) return t->gameObject()->GetComponent<eng::Text>();
    for (eng::Transform* child : root->children())
        if (eng::Text* found = BalanceIn(child, name)) return found;
    return nullptr;
}
} // namespace

TEST_F(ItemPopupTest, TheTopBarAndThePopupsThatAskForCoinsShowTheBalanceAndFollowIt) {
    ads.rewardReady = false;
    NoHintsWith(250);
    eng::Text* top = BalanceIn(gpm->transform()->root(), "coinGroup");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Shown(top)) << "comes in with the level label";
    EXPECT_EQ(top->text, "250");
    Press(gpm->btnSuggest);
    Advance(0.5);
    // The search starts at the popup because the lose popup has a pill of the same name.
    eng::Text* beside = BalanceIn(buy()->transform(), "coinBalance");
    ASSERT_NE(beside, nullptr);
    EXPECT_TRUE(Shown(beside));
    EXPECT_EQ(beside->text, "250");
    Press(buy()->btnWatchAds);
    // Neither SetUpdate_CountItem nor Advance is called after the press, so the purchase itself
    // has to refresh both labels.
    EXPECT_EQ(beside->text, "150") << "the purchase shows at once";
    EXPECT_EQ(top->text, "150");

    // The lose popup's coin revive has the balance beside its price too.
    Press(buy()->btnClose);
    // The game is in SHOP until the popup has left; the loss is meant to start from normal play.
    Advance(0.5);
    gpm->SetGameLose();
    Advance(1.5);
    eng::Text* lose = BalanceIn(gpm->losePopup->transform(), "coinBalance");
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(Shown(lose));
    EXPECT_EQ(lose->text, "150");
}
