// The star chest: the rolled rewards, the opening show, the video that grants them, and the stars that
// are spent only when it pays.
#include "rewards_fixture.h"

#include <filesystem>
#include <set>

#include "engine/named_values.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "menu/MenuManager.h"
#include "rewards/ChestPopup.h"
#include "rewards/RewardItem.h"
#include "rewards/StarChestButton.h"
#include "rewards/UIParticleBurst.h"
#include "state/ConfigStore.h"
#include "ui/RewardScreens.h"

class ChestTest : public RewardsTest {
protected:
    void OpenChest(bool full = true) {
        if (!GamePlayManager::instance) LoadPlay();
        RewardScreens::instance().OpenChestPopup(full);
        chest = ChestPopup::instance;
        ASSERT_NE(chest, nullptr);
    }
    // The menu with its parts in, and a tap on its chest button.
    void LoadMenu() {
        eng::SceneManager::LoadScene("Menu");
        engine->StepFrames(1);
        Advance(1.2);
        ASSERT_NE(MenuManager::instance, nullptr);
    }
    void TapMenuChest() {
        eng::Harness::Tap(*engine,
                          eng::UI::ScreenRectOf(MenuManager::instance->btnChest->gameObject()).Center());
        Advance(0.6);
    }
    std::string MenuChestText() const {
        return MenuManager::instance->btnChest->gameObject()->GetComponent<StarChestButton>()->txtChest->text;
    }
    int ChestCoins() const {
        int coins = 0;
        for (const auto& r : chest->listDatas)
            if (r->shopItemType == Config::SHOPITEM::COIN) coins += r->countItem;
        return coins;
    }
    TalUIButton* Claim() { return Find("ChestPopup/btnWatchAds")->GetComponent<TalUIButton>(); }
    ChestPopup* chest = nullptr;
};

TEST_F(ChestTest, AFullChestRollsCoinsAndHintsAndMaybeAnUndoAndAShuffle) {
    LoadPlay();
    std::set<std::size_t> sizes;
    for (int i = 0; i < 60; ++i) {
        eng::Store::Current().DeleteKey("CHEST_ROLL"); // as when the last chest was paid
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

TEST_F(ChestTest, WithoutALoadedVideoTheClaimIsOffSaysWhyAndNeverLocksThePopup) {
    ads.rewardLoaded = false;
    OpenChest();
    Advance(7);
    EXPECT_FALSE(Claim()->Interactable());
    const int toasts = eng::NamedValues::Read("ui.toasts")["count"];
    Press("ChestPopup/btnWatchAds");
    EXPECT_EQ(eng::NamedValues::Read("ui.toasts")["count"], toasts + 1);
    EXPECT_EQ(eng::NamedValues::Read("ui.toasts")["last"].back(), "No Video Available!");
    chest->TouchWatchAds(); // however it is reached
    EXPECT_EQ(ads.shows, 0);
    EXPECT_FALSE(Find("ChestPopup/lockGroup")->activeSelf());
    Press("ChestPopup/btnClose");
    Advance(0.6);
    EXPECT_FALSE(Active("ChestPopup"));
}

// A chest closed without its video, or whose video failed, keeps its stars for another time: only a
// paid chest is emptied.
TEST_F(ChestTest, TheStarsAreSpentOnlyWhenTheChestPays) {
    SetCoins(10);
    Config::SetChestCountStar(Config::CHEST_STAR_MAX);
    LoadMenu();
    for (const char* way : {"closed", "video failed", "paid"}) {
        SCOPED_TRACE(way);
        TapMenuChest();
        chest = ChestPopup::instance;
        ASSERT_TRUE(chest && Active("ChestPopup")) << "the full chest opens";
        Advance(7);
        if (std::string(way) == "closed") {
            Press("ChestPopup/btnClose");
        } else {
            Press("ChestPopup/btnWatchAds");
            const bool pays = std::string(way) == "paid";
            const int coins = ChestCoins();
            // The coins and the spent stars reach the file in one commit.
            int chestAtTheCoinEvent = -1;
            const int listener = Config::OnChangeCoin.AddListener(
                [&](int) { chestAtTheCoinEvent = eng::Store::Current().GetInt("chest_countStar", -1); });
            ASSERT_TRUE(ads.Answer(pays ? AdsGateway::ADS_CALLBACK_STATE::SUCCESS
                                        : AdsGateway::ADS_CALLBACK_STATE::FAIL));
            Config::OnChangeCoin.RemoveListener(listener);
            if (pays) {
                EXPECT_EQ(chestAtTheCoinEvent, 0);
                EXPECT_EQ(Config::currCoin, 10 + coins);
                EXPECT_EQ(Config::GetChestCountStar(), 0);
                Advance(1);
                EXPECT_FALSE(Active("ChestPopup"));
                EXPECT_EQ(MenuChestText(), "0/15");
                TapMenuChest();
                EXPECT_FALSE(Active("ChestPopup")) << "an empty chest does not open";
                break;
            }
            Press("ChestPopup/btnClose");
        }
        Advance(1);
        EXPECT_FALSE(Active("ChestPopup"));
        EXPECT_EQ(Config::currCoin, 10);
        EXPECT_EQ(Config::GetChestCountStar(), Config::CHEST_STAR_MAX);
        EXPECT_EQ(MenuChestText(), "15/15");
        EXPECT_TRUE(MenuManager::instance->btnChest->Interactable());
    }
}

// No video when the chest opens (no fill, a slow network): the claim turns on once one is ready.
TEST_F(ChestTest, TheClaimTurnsOnWhenAVideoBecomesReadyWhileTheChestIsOpen) {
    SetCoins(10);
    ads.rewardLoaded = false;
    OpenChest();
    Advance(7);
    EXPECT_FALSE(Claim()->Interactable());
    ads.rewardLoaded = true;
    Advance(0.5);
    EXPECT_TRUE(Claim()->Interactable());
    const int coins = ChestCoins();
    Press("ChestPopup/btnWatchAds");
    ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
    EXPECT_EQ(Config::currCoin, 10 + coins);
}

// With adverts off no video can ever come: the claim pays the chest without one and says so.
TEST_F(ChestTest, WithAdvertsOffTheClaimPaysTheChestWithoutAVideo) {
    AdsGateway::Register(nullptr);
    SetCoins(10);
    Config::SetChestCountStar(Config::CHEST_STAR_MAX);
    OpenChest();
    Advance(7);
    EXPECT_EQ(Find("ChestPopup/popup/Caption")->GetComponent<eng::Text>()->text, "Claim your rewards!");
    EXPECT_FALSE(Active("ChestPopup/btnWatchAds/icon")) << "no video icon";
    // The label stands in the middle, not where it sat beside the icon.
    EXPECT_NEAR(eng::UI::ScreenRectOf(Find("ChestPopup/btnWatchAds/Text")).Center().x,
                eng::UI::ScreenRectOf(Find("ChestPopup/btnWatchAds")).Center().x, 1);
    ASSERT_TRUE(Claim()->Interactable());
    const int coins = ChestCoins();
    Press("ChestPopup/btnWatchAds");
    EXPECT_EQ(Config::currCoin, 10 + coins);
    EXPECT_EQ(Config::GetChestCountStar(), 0);
    EXPECT_EQ(ads.shows, 0);
    Advance(1);
    EXPECT_FALSE(Active("ChestPopup"));
}

// A full chest keeps its roll until it is paid: closing and reopening, or restarting the game, cannot
// fish for a better one. The kept roll below is one the dice never give (nine undos).
TEST_F(ChestTest, AFullChestKeepsItsRollUntilItIsPaid) {
    using S = Config::SHOPITEM;
    using Roll = std::vector<std::pair<S, int>>;
    const auto shown = [this] {
        Roll r;
        for (const auto& d : chest->listDatas)
            r.emplace_back(d->shopItemType, d->countItem);
        return r;
    };
    const auto close = [this] {
        Advance(7);
        Press("ChestPopup/btnClose");
        Advance(0.6);
        ASSERT_FALSE(Active("ChestPopup"));
    };
    // On disk, so that the restart below reads the same save.
    const std::string save = ::testing::TempDir() + "tt-chest-roll.db";
    std::filesystem::remove(save);
    eng::Store::Open(save);
    OpenChest();
    const Roll first = shown();
    close();
    OpenChest();
    EXPECT_EQ(shown(), first) << "reopened";
    close();

    // A restart: a new engine and fresh statics on the same store, other dice.
    engine.reset();
    Config::ResetForTests();
    Config::wallClock = WallClock::Fixed(kNow, 0);
    eng::Random::InitState(12345);
    engine = std::make_unique<eng::Engine>();
    eng::Store::Open(save);
    eng::Screen::SetSize(540, 960);
    RegisterGame();
    AdsGateway::Register(&ads);
    OpenChest();
    EXPECT_EQ(shown(), first) << "after a restart";
    close();

    // Paid: the rewards are granted and the roll goes with them, in the chest's one commit.
    eng::Store::Current().SetString("CHEST_ROLL", "[[0,77],[1,9]]");
    const int undo = Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO);
    OpenChest();
    EXPECT_EQ(shown(), (Roll{{S::COIN, 77}, {S::UNDO, 9}}));
    Advance(7);
    Press("ChestPopup/btnWatchAds");
    ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
    EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO), undo + 9);
    EXPECT_FALSE(eng::Store::Current().HasKey("CHEST_ROLL"));
    Advance(1);
    OpenChest();
    EXPECT_NE(shown(), (Roll{{S::COIN, 77}, {S::UNDO, 9}})) << "the next chest rolls anew";
    EXPECT_EQ(Config::GetChestRoll().size(), chest->listDatas.size()) << "and keeps that roll";
    eng::Store::Close();
    for (const char* suffix : {"", ".lock"})
        std::filesystem::remove(save + suffix);
}

// A damaged kept roll is logged and the chest rolls anew, keeping the new roll.
TEST_F(ChestTest, ADamagedKeptRollRollsAnew) {
    for (const char* damaged : {"", "not json", "{}", "[]", "[[0]]", "[[9,5]]", "[[0,-3]]", "[[0,\"x\"]]",
                                "[[0,99999999999]]", "[[0,50],7]"}) {
        SCOPED_TRACE(damaged);
        config_store::ForgetReported();
        eng::Store::Current().SetString("CHEST_ROLL", damaged);
        OpenChest();
        ASSERT_GE(chest->listDatas.size(), 2u);
        EXPECT_EQ(chest->listDatas[0]->shopItemType, Config::SHOPITEM::COIN);
        EXPECT_GE(chest->listDatas[0]->countItem, 50);
        EXPECT_EQ(Config::GetChestRoll().size(), chest->listDatas.size());
        Advance(7);
        Press("ChestPopup/btnClose");
        Advance(0.6);
    }
    eng::Store::Current().SetInt("CHEST_ROLL", 5); // the wrong kind
    OpenChest();
    EXPECT_GE(chest->listDatas.size(), 2u);
}
