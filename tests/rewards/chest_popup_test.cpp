// The star chest: the rolled rewards, the opening show, and the video that alone grants them.
#include "rewards_fixture.h"

#include <set>

#include "rewards/ChestPopup.h"
#include "rewards/RewardItem.h"
#include "rewards/UIParticleBurst.h"
#include "ui/RewardScreens.h"

class ChestTest : public RewardsTest {
protected:
    void OpenChest(bool full = true) {
        if (!GamePlayManager::instance) LoadPlay();
        RewardScreens::instance().OpenChestPopup(full);
        chest = ChestPopup::instance;
        ASSERT_NE(chest, nullptr);
    }
    ChestPopup* chest = nullptr;
};

TEST_F(ChestTest, AFullChestRollsCoinsAndHintsAndMaybeAnUndoAndAShuffle) {
    LoadPlay();
    std::set<std::size_t> sizes;
    for (int i = 0; i < 60; ++i) {
        OpenChest(true);
        const auto& r = chest->listDatas;
        ASSERT_GE(r.size(), 2u);
        ASSERT_LE(r.size(), 4u);
        sizes.insert(r.size());
        EXPECT_EQ(r[0]->shopItemType, Config::SHOPITEM::COIN);
        EXPECT_GE(r[0]->countItem, 50);
        EXPECT_LE(r[0]->countItem, 99);
        int hints = 0;
        for (std::size_t k = 1; k < r.size(); ++k) {
            EXPECT_EQ(r[k]->price, 0);
            if (r[k]->shopItemType == Config::SHOPITEM::SUGGEST) {
                hints = r[k]->countItem;
                EXPECT_GE(hints, 1);
                EXPECT_LE(hints, 2);
            } else {
                EXPECT_EQ(r[k]->countItem, 1) << Config::NameOf(r[k]->shopItemType);
            }
        }
        EXPECT_GE(hints, 1) << "a full chest always holds a hint";
    }
    // Each opening holds only its own rewards, and every size from two to four turns up.
    EXPECT_EQ(sizes, (std::set<std::size_t>{2, 3, 4}));
}

TEST_F(ChestTest, TheChestShakesBurstsOpenAndOffersTheVideoThenTheClose) {
    OpenChest();
    Advance(1.0);
    EXPECT_TRUE(chest->objChest2->activeSelf());
    EXPECT_FALSE(chest->popup->activeSelf());
    Advance(2.0); // 3.0 s: burst, open chest, light, particles
    EXPECT_FALSE(chest->objChest2->activeSelf());
    EXPECT_TRUE(chest->popup->activeSelf());
    EXPECT_GT(chest->fx1->aliveCount(), 0);
    EXPECT_NEAR(chest->objChest->transform()->localScale().x, 1.0f, 0.01f);
    Advance(0.7); // 3.7 s
    EXPECT_TRUE(Active("ChestPopup/btnWatchAds"));
    EXPECT_FALSE(Active("ChestPopup/btnClose"));
    for (eng::Transform* item : chest->contentReward->children())
        EXPECT_TRUE(item->Find("view")->gameObject()->activeSelf());
    Advance(3.0); // 6.7 s
    EXPECT_TRUE(Active("ChestPopup/btnClose"));
}

TEST_F(ChestTest, ClosingWithoutTheVideoGrantsNothingAndTheVideoGrantsExactlyTheRewards) {
    SetCoins(10);
    OpenChest();
    Advance(7);
    const int undo = Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO);
    Press("ChestPopup/btnClose");
    Advance(0.6);
    EXPECT_FALSE(Active("ChestPopup"));
    EXPECT_EQ(Config::currCoin, 10);
    EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO), undo);

    OpenChest();
    Advance(7);
    int coins = 0, hints = 0;
    for (const auto& r : chest->listDatas) {
        if (r->shopItemType == Config::SHOPITEM::COIN) coins += r->countItem;
        if (r->shopItemType == Config::SHOPITEM::SUGGEST) hints += r->countItem;
    }
    const int hintsBefore = Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST);
    Press("ChestPopup/btnWatchAds");
    EXPECT_TRUE(Find("ChestPopup/lockGroup")->activeSelf());
    ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::FAIL));
    EXPECT_FALSE(Find("ChestPopup/lockGroup")->activeSelf());
    EXPECT_EQ(Config::currCoin, 10);
    Press("ChestPopup/btnWatchAds");
    ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
    EXPECT_EQ(Config::currCoin, 10 + coins);
    EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST), hintsBefore + hints);
    // The play screen shows the new counts at once.
    EXPECT_EQ(GamePlayManager::instance->txtSuggestCount->text, std::to_string(hintsBefore + hints));
    Advance(0.6);
    EXPECT_FALSE(Active("ChestPopup"));
}

TEST_F(ChestTest, WithoutALoadedVideoTheClaimIsOffAndNeverLocksThePopup) {
    ads.rewardLoaded = false;
    OpenChest();
    Advance(7);
    EXPECT_FALSE(Find("ChestPopup/btnWatchAds")->GetComponent<TalUIButton>()->Interactable());
    chest->TouchWatchAds(); // however it is reached
    EXPECT_EQ(ads.shows, 0);
    EXPECT_FALSE(Find("ChestPopup/lockGroup")->activeSelf());
    Press("ChestPopup/btnClose");
    Advance(0.6);
    EXPECT_FALSE(Active("ChestPopup"));
}
