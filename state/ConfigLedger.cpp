// Config's intents: each player action that changes the stored state is one commit of the store.
#include <algorithm>
#include <climits>

#include "state/Coins.h"
#include "state/Config.h"
#include "state/ConfigItemShopData.h"
#include "state/ConfigStore.h"

using namespace config_store;

namespace {

// The stored balance: the one on screen and a prize not yet collected.
int LedgerCoins() {
    // Stored balance = currCoin + prizeCoinsHeld. With 120 on screen and 50 held this gives 170.
    // Changes to the balance must start from this sum, since starting from currCoin alone would
    // drop the held prize from the store.
    return Coins::Add(Config::currCoin, Config::prizeCoinsHeld);
}

// Stores a new balance; the screen's stays short of it by the prize still held.
void StoreCoins(int stored) {
    WriteInt("coin", stored);
    Config::currCoin = Coins::Add(stored, -Config::prizeCoinsHeld);
    // The event waits for the outermost commit and reads currCoin only then. An intent that stores
    // coins twice raises two events, both with the final value.
    AfterCommit([] { Config::OnChangeCoin.Invoke(Config::currCoin); });
}

Config::ITEMHELP_TYPE HelpFor(Config::SHOPITEM item) {
    switch (item) {
    case Config::SHOPITEM::UNDO:
        return Config::ITEMHELP_TYPE::UNDO;
    case Config::SHOPITEM::SUGGEST:
        return Config::ITEMHELP_TYPE::SUGGEST;
    // COIN would land here too and count as SHUFFLE, so callers sort coins out first, as AddGoods
    // does.
    default:
        return Config::ITEMHELP_TYPE::SHUFFLE;
    }
}

// The goods of one offer or reward, on top of the current intent: coins or power-up units.
void AddGoods(const ConfigItemShopData& goods) {
    if (goods.shopItemType == Config::SHOPITEM::COIN) {
        StoreCoins(Coins::Add(LedgerCoins(), goods.countItem));
        return;
    }
    const Config::ITEMHELP_TYPE type = HelpFor(goods.shopItemType);
    Config::SetCount_ItemHelp(type, Coins::Add(Config::GetCount_ItemHelp(type), goods.countItem));
}

} // namespace

void Config::BuySucces_ItemShop(const ConfigItemShopData& itemShopData) {
    switch (itemShopData.shopItemType) {
    case SHOPITEM::COIN:
    case SHOPITEM::UNDO:
    case SHOPITEM::SUGGEST:
    case SHOPITEM::SHUFFLE: {
        // Joins the caller's intent when there is one, so the goods in a Spend or Grant list share
        // a single save. Called alone, it is a commit of its own.
        OneCommit one("grant");
        AddGoods(itemShopData);
        break;
    }
    }
}

bool Config::Spend(int price, const std::vector<ConfigItemShopData>& grants) {
    // Tested against the balance on screen, so a prize still held cannot pay. The test comes
    // before OneCommit, so a refusal writes nothing.
    if (!Coins::CanPay(currCoin, price)) return false;
    OneCommit one("spend");
    // With 120 on screen, 50 held and a price of 100, 70 is stored and 20 stays on screen.
    StoreCoins(Coins::Add(LedgerCoins(), -price));
    for (const ConfigItemShopData& goods : grants)
        BuySucces_ItemShop(goods);
    return true;
}

bool Config::Spend(int price) {
    return Spend(price, {});
}

void Config::Earn(int coins) {
    OneCommit one("earn");
    StoreCoins(Coins::Add(LedgerCoins(), coins));
}

void Config::Grant(const std::vector<ConfigItemShopData>& rewards) {
    OneCommit one("grant");
    for (const ConfigItemShopData& goods : rewards)
        BuySucces_ItemShop(goods);
}

bool Config::ClaimDaily_FreeCoin(const ConfigItemShopData& reward) {
    if (!CheckDaily_FreeCoin()) return false;
    // The day's mark and the reward go out in one save, so a kill cannot leave the coins granted
    // with the day still open, or the day used up without coins.
    OneCommit one("free coins");
    SetDaily_FreeCoin();
    BuySucces_ItemShop(reward);
    return true;
}

bool Config::ClaimDaily_VideoCoin(const ConfigItemShopData& reward) {
    if (GetDaily_VideoCoin_Count() < 1) return false;
    OneCommit one("video coins");
    SetDaily_VideoCoin_AddCount();
    BuySucces_ItemShop(reward);
    return true;
}

void Config::RenewDaily_VideoCoin(int count) {
    OneCommit one("video coins day");
    // Day and allowance are committed together; a day saved alone would count as renewed while
    // still holding the old count.
    SetDaily_VideoCoin();
    SetDaily_VideoCoin_Count(count);
}

void Config::OpenChest(const std::vector<ConfigItemShopData>& rewards) {
    OneCommit one("chest");
    Grant(rewards);
    // Stars beyond CHEST_STAR_MAX carry over to the next chest; with fewer than that the count
    // stops at 0.
    SetChestCountStar(std::max(0, GetChestCountStar() - CHEST_STAR_MAX));
    RemoveKey("CHEST_ROLL");
}

int Config::WinLevel(int level, int stars) {
    OneCommit one("win");
    EnsureInstallDay();
    // Taken before SetLevelStar writes the new result. Going from 1 star to 3 gains 2; a replay
    // with 2 after 3 gives -1, which also lowers the chest count, though not below 0.
    const int gained = stars - LevelStar(level);
    SetLevelStar(level, stars);
    SetChestCountStar(std::max(0, Coins::Add(GetChestCountStar(), gained)));
    SetCurrLevel(level + 1);
    return gained;
}

bool Config::UsePowerUp(ITEMHELP_TYPE type) {
    const int owned = GetCount_ItemHelp(type);
    if (owned < 1) return false;
    OneCommit one("power-up");
    SetCount_ItemHelp(type, owned - 1);
    return true;
}

bool Config::Spin(int price, const ConfigItemShopData& prize) {
    if (!Coins::CanPay(currCoin, price)) return false;
    OneCommit one("spin");
    StoreCoins(Coins::Add(LedgerCoins(), -price));
    SetSpin_LastTime();
    AddGoods(prize);
    // AddGoods has put the prize both in the store and on screen; this moves the screen's part
    // into prizeCoinsHeld and leaves the sum alone. With 200 coins, a price of 50 and a prize of
    // 100, 250 is stored, currCoin goes 150, 250, 150 and 100 is held. The change events run when
    // the commit ends on return, so they report 150.
    if (prize.shopItemType == SHOPITEM::COIN) {
        // On screen when collected, as if granted then.
        prizeCoinsHeld = Coins::Add(prizeCoinsHeld, prize.countItem);
        currCoin = Coins::Add(currCoin, -prize.countItem);
    }
    return true;
}

void Config::RevealPrize() {
    if (prizeCoinsHeld == 0) return;
    // The sum must be taken before the held prize is zeroed. Nothing is written here, because Spin
    // already stored these coins.
    currCoin = LedgerCoins();
    prizeCoinsHeld = 0;
    OnChangeCoin.Invoke(currCoin);
}

DailyPay Config::WinDaily(int day, int stars) {
    stars = std::clamp(stars, 0, 3);
    const DailyCalendar calendar = GetDailyCalendar();
    if (!calendar.TakesWin(day)) return {};
    // Worked out before the day enters the book: PayFor pays nothing for a day already won.
    const DailyPay pay = calendar.PayFor(day, stars);
    OneCommit one("daily win");
    EnsureInstallDay();
    // The book as stored, days after today included: a clock set back loses none of them.
    DailyBook book = GetDailyBook();
    auto [entry, added] = book.wonStars.emplace(day, stars);
    // A replay can only raise the stars: 2 after 1 stores 2, 1 after 2 keeps 2.
    if (!added) entry->second = std::max(entry->second, stars);
    WriteDailyBook(book);
    // A replay pays 0, so the balance is not written and no coin event is raised, though the book
    // is still committed.
    if (pay.total() > 0) StoreCoins(Coins::Add(LedgerCoins(), pay.total()));
    return pay;
}

bool Config::CatchUpDaily(int day, int price) {
    if (!GetDailyCalendar().CanCatchUp(day) || !Coins::CanPay(currCoin, price)) return false;
    OneCommit one("daily catch-up");
    EnsureInstallDay();
    DailyBook book = GetDailyBook();
    book.catchUps.insert(day);
    WriteDailyBook(book);
    if (price > 0) StoreCoins(Coins::Add(LedgerCoins(), -price));
    return true;
}

const char* Config::CommittingIntent() {
    return CurrentIntent();
}
