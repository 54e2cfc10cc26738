// The coin shop: coin-priced rows, the daily gift across local midnight, ten videos a day, load more.
#include "engine/named_values.h"
#include "engine/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rewards_fixture.h"
#include "ui/FitText.h"
#include "ui/NotificationPopup.h"

#include "rewards/ItemShop.h"
#include "rewards/ShopPopup2.h"
#include "ui/RewardScreens.h"

// Drives the coin shop through presses on its buttons and checks balances, labels and locks.
// OpenShop loads the play scene if there is none, opens the popup and waits out its opening; First
// finds a row by its component, and RowPath turns that row into the path Press needs. Tests that
// move the clock do so while the shop is closed, then open it again and look at the same row
// objects. Videos go through the fixture's ads object, so the test decides when and how each one
// ends.
class ShopTest : public RewardsTest {
protected:
    // A play scene already loaded is kept, so row pointers found earlier stay usable when the shop
    // is closed and opened again. The wait has to outlast the opening, because the lock group must
    // be off before a test presses anything. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void OpenShop() {
        if (!GamePlayManager::instance) LoadPlay();
        RewardScreens::instance().OpenShopPopup();
        Advance(0.7);
        shop = ShopPopup2::instance;
        ASSERT_NE(shop, nullptr);
        ASSERT_FALSE(Find("ShopPopup2/lockGroup")->activeSelf());
    }
    void CloseShop() {
        Press("ShopPopup2/btnClose");
        Advance(0.4);
        ASSERT_FALSE(Active("ShopPopup2"));
    }
    // The first row of this kind, by its component.
    template <class Row> Row* First() {
        // Only direct children of the content are searched, in their order. The shop must be open,
        // and the result is null when no row has the component.
        for (eng::Transform* t : Find("ShopPopup2/popup/scrollView/content")->transform()->children())
            if (Row* r = t->gameObject()->GetComponent<Row>()) return r;
        return nullptr;
    }
    std::string RowPath(const eng::Component* row) const {
        return "ShopPopup2/popup/scrollView/content/" + row->gameObject()->name + "/btnBuy";
    }
    // 2026-03-10 23:59:50 in a zone one hour east of UTC.
    static constexpr std::int64_t kBeforeMidnight = 1773187190 - 3600;
    ShopPopup2* shop = nullptr;
};

TEST_F(ShopTest, ARowPricedAt100SellsFor100CoinsAndNotFor99) {
    OpenShop();
    ItemShop* row = First<ItemShop>();
    ASSERT_NE(row, nullptr);
    // Known numbers replace the row's data, two undos for 100 coins, so the test does not depend
    // on the shop's own prices.
    row->itemShopData = {Config::SHOPITEM::UNDO, 2, 100};
    const int undo = Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO);
    SetCoins(99);
    Press(RowPath(row));
    EXPECT_EQ(Config::currCoin, 99);
    EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO), undo);
    SetCoins(100);
    int coinEvents = 0;
    // Added after the balance is set to 100, so only the purchase is counted. The lambda refers to
    // a local variable and has to be removed before the test returns.
    const int id = Config::OnChangeCoin.AddListener([&](int) { ++coinEvents; });
    Press(RowPath(row));
    EXPECT_EQ(Config::currCoin, 0);
    EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO), undo + 2);
    EXPECT_EQ(coinEvents, 1);
    // A row that sells coins for coins lowers and then raises the balance: two changes.
    row->itemShopData = {Config::SHOPITEM::COIN, 50, 20};
    SetCoins(40);
    // Setting the balance can raise the event too, so the count restarts after it. The purchase
    // then goes 40 - 20 + 50 = 70.
    coinEvents = 0;
    Press(RowPath(row));
    EXPECT_EQ(Config::currCoin, 70);
    EXPECT_EQ(coinEvents, 2);
    Config::OnChangeCoin.RemoveListener(id);
}

TEST_F(ShopTest, EveryCoinLabelShowsTheNewBalanceAtOnce) {
    OpenShop();
    SetCoins(432);
    EXPECT_EQ(Find("ShopPopup2/popup/CoinGroup/txtCoin")->GetComponent<eng::Text>()->text, "432");
    // A label of a closed scene is never called.
    eng::SceneManager::LoadScene("Play");
    engine->StepFrames(2);
    SetCoins(7);
    EXPECT_EQ(Config::currCoin, 7);
}

TEST_F(ShopTest, TheDailyGiftComesBackAfterLocalMidnight) {
    StandAt(kBeforeMidnight, 3600);
    SetCoins(0);
    OpenShop();
    ItemShop_FreeCoin* gift = First<ItemShop_FreeCoin>();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(gift->btnBuy->Interactable());
    EXPECT_EQ(gift->txtBuy->text, "Free");
    EXPECT_EQ(gift->txtName->text, "Daily gift");
    Press(RowPath(gift));
    EXPECT_EQ(Config::currCoin, gift->itemShopData.countItem);
    EXPECT_FALSE(gift->btnBuy->Interactable());
    // Greyed, it says why and when: ten seconds to local midnight show as the last minute.
    EXPECT_EQ(gift->txtBuy->text, "Claimed");
    EXPECT_EQ(gift->txtName->text, "Next gift in 1 min");
    CloseShop();
    StandAt(kBeforeMidnight - 5 * 3600 - 10 * 60, 3600); // 18:49:50 local, as if it were then
    OpenShop();
    EXPECT_FALSE(gift->btnBuy->Interactable()) << "the same local day";
    // From 18:49:50 to midnight is 5 h 10 min 10 s, and the part minute is rounded up to 11.
    EXPECT_EQ(gift->txtName->text, "Next gift in 5 h 11 min");
    CloseShop();
    // The UTC date has not changed, so a gift counted by UTC days would still be greyed here.
    StandAt(kBeforeMidnight + 20, 3600); // 00:00:10 local, still 10 March in UTC
    OpenShop();
    EXPECT_TRUE(gift->btnBuy->Interactable());
    EXPECT_EQ(gift->txtBuy->text, "Free");
    EXPECT_EQ(gift->txtName->text, "Daily gift");
}

// On the tablet the watch button's label keeps clear of the button's edge and of its count badge.
TEST_F(ShopTest, TheWatchLabelClearsItsBadgeAndTheButtonsEdge) {
    eng::Screen::SetSize(1536, 2048);
    OpenShop();
    ItemShop_VideoCoin* row = First<ItemShop_VideoCoin>();
    ASSERT_NE(row, nullptr);
    auto rectOf = [](const eng::Component* c) {
        return c->gameObject()->GetComponent<eng::RectTransform>()->ScreenRect();
    };
    const eng::Rect button = rectOf(row->btnBuy);
    const eng::Rect badge = rectOf(row->txtCountVideo);
    const auto* label = row->btnBuy->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>();
    const eng::Rect box = rectOf(label);
    // Screen units per local unit, from two heights of the same box. The font size is local and
    // must be scaled before it is compared with screen rectangles.
    const float scale = box.h / label->gameObject()->GetComponent<eng::RectTransform>()->rect().h;
    // The label's figures, centred in their box, and the glyphs' height.
    const float w = FitText::WidthAt(label->text, label->fontSize, label->outline) * scale;
    const float h = label->fontSize * scale;
    const eng::Rect glyphs{box.Center().x - w / 2, box.Center().y - h / 2, w, h};
    // At least a tenth of the button's height stays free on the right: 10 units for a button 100
    // high.
    EXPECT_GE(button.x + button.w - (glyphs.x + glyphs.w), 0.1f * button.h) << "the label runs to the edge";
    // Two boxes are apart when one ends before the other begins on either axis; touching edges
    // still pass.
    const bool apart = glyphs.x + glyphs.w <= badge.x || badge.x + badge.w <= glyphs.x ||
                       glyphs.y + glyphs.h <= badge.y || badge.y + badge.h <= glyphs.y;
    EXPECT_TRUE(apart) << "the badge lies over the label";
}

TEST_F(ShopTest, TenVideosADayThenNoneUntilTheNextDay) {
    StandAt(kBeforeMidnight, 3600);
    SetCoins(0);
    OpenShop();
    ItemShop_VideoCoin* video = First<ItemShop_VideoCoin>();
    ItemShop_FreeCoin* gift = First<ItemShop_FreeCoin>();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->txtCountVideo->text, "10");
    // Ten passes take the label from 10 down to 0. Each press raises the row's lock, and the
    // video's answer has to lower it again before the next press.
    for (int i = 9; i >= 0; --i) {
        Press(RowPath(video));
        EXPECT_TRUE(video->lockGroup->activeSelf());
        ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
        EXPECT_FALSE(video->lockGroup->activeSelf());
        EXPECT_EQ(video->txtCountVideo->text, std::to_string(i));
        Advance(0.3);
    }
    EXPECT_EQ(Config::currCoin, 10 * video->itemShopData.countItem);
    EXPECT_FALSE(video->btnBuy->Interactable());
    EXPECT_TRUE(gift->btnBuy->Interactable()) << "videos leave the daily gift alone";
    CloseShop();
    OpenShop();
    EXPECT_EQ(video->txtCountVideo->text, "0");
    CloseShop();
    StandAt(kBeforeMidnight + 20, 3600);
    OpenShop();
    EXPECT_EQ(video->txtCountVideo->text, "10");
    EXPECT_TRUE(video->btnBuy->Interactable());
}

TEST_F(ShopTest, AVideoThatIsMissingOrFailsGrantsNothingAndUnlocks) {
    SetCoins(0);
    OpenShop();
    ItemShop_VideoCoin* video = First<ItemShop_VideoCoin>();
    // With nothing loaded no video is shown and no answer will follow, so the press itself has to
    // leave the row unlocked.
    ads.rewardLoaded = false;
    Press(RowPath(video));
    EXPECT_EQ(ads.shows, 0);
    EXPECT_FALSE(video->lockGroup->activeSelf());
    ads.rewardLoaded = true;
    Press(RowPath(video));
    ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::FAIL));
    EXPECT_FALSE(video->lockGroup->activeSelf());
    EXPECT_EQ(Config::currCoin, 0);
    EXPECT_EQ(Config::GetDaily_VideoCoin_Count(), 10);
}

TEST_F(ShopTest, AFailAfterAPaidVideoNeitherSaysItFailedNorTakesBackTheCoins) {
    SetCoins(0);
    OpenShop();
    ItemShop_VideoCoin* video = First<ItemShop_VideoCoin>();
    // Checked first, because an unchanged toast count proves little without a popup to show one.
    ASSERT_NE(NotificationPopup::instance, nullptr);
    Press(RowPath(video));
    ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
    const int paid = Config::currCoin;
    EXPECT_GT(paid, 0);
    const int toasts = eng::NamedValues::Read("ui.toasts")["count"];
    // This is a second answer to a request already paid, so the coins stay and the day's count
    // remains 10 - 1 = 9.
    ads.AnswerAgain(AdsGateway::ADS_CALLBACK_STATE::FAIL); // the manager's failed reload
    EXPECT_EQ(eng::NamedValues::Read("ui.toasts")["count"], toasts) << "\"Claim Reward Fail!\" after paying";
    EXPECT_EQ(Config::currCoin, paid);
    EXPECT_EQ(Config::GetDaily_VideoCoin_Count(), 9);
    EXPECT_FALSE(video->lockGroup->activeSelf());
}

TEST_F(ShopTest, LoadMoreRevealsTheHiddenRowsUntilTheShopOpensAgain) {
    OpenShop();
    // An empty list would let the loops below pass without looking at a single row.
    ASSERT_FALSE(shop->listLoadMore_ItemShops.empty());
    for (eng::GameObject* row : shop->listLoadMore_ItemShops)
        EXPECT_FALSE(row->activeSelf());
    Press("ShopPopup2/popup/scrollView/content/loadMoreObj/btnLoadMores");
    for (eng::GameObject* row : shop->listLoadMore_ItemShops)
        EXPECT_TRUE(row->activeSelf());
    EXPECT_FALSE(shop->loadMoreObj->activeSelf());
    CloseShop();
    OpenShop();
    for (eng::GameObject* row : shop->listLoadMore_ItemShops)
        EXPECT_FALSE(row->activeSelf());
    EXPECT_TRUE(shop->loadMoreObj->activeSelf());
    EXPECT_FLOAT_EQ(shop->scrollView->verticalNormalizedPosition(), 1);
}
