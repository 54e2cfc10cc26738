// A player's action killed at any commit point is all of it or none of it on disk: the game runs on a
// save file, and just before and just after every commit the file is copied as a kill would leave it.
// Each copy, opened as the next run would, must hold the save from before the action or the one after.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "play/StarGroup.h"
#include "rewards/ItemShop.h"
#include "rewards/ShopPopup2.h"
#include "rewards/SpinPopup.h"
#include "rewards_fixture.h"
#include "ui/RewardScreens.h"

namespace fs = std::filesystem;
// Runs one purchase or prize action per ActionCase against a save on disk and checks every copy
// taken while it ran. SetUp swaps the base fixture's in-memory store for a file, and the test body
// starts play, runs the case's before step, saves, and reads the whole save as text. It then hooks
// the commits, runs the action, saves again, unhooks and reads a second time. The numbered copies
// are reopened one by one and compared whole with the two readings. The first reading must come
// before the hook, or setup commits would be judged as part of the action.
class PurchaseKillTest;

namespace {

// Every key of a save with its value, as text.
using Save = std::map<std::string, std::string>;

// Strings are quoted and integers are not, so a key holding 5 and one holding "5" compare as
// different. A key present in one save and absent from the other also makes the maps unequal.
Save Read(const eng::KeyValueStore& store) {
    Save save;
    for (const std::string& key : store.Keys())
        save[key] = store.TypeOf(key) == eng::KeyValueStore::ValueType::Integer
                        ? std::to_string(store.GetInt64(key))
                        : "\"" + store.GetString(key) + "\"";
    return save;
}

std::string Show(const Save& save) {
    std::string text;
    for (const auto& [key, value] : save)
        text += key + "=" + value + " ";
    return text;
}

// The cases are built before any fixture exists, so both steps receive the running fixture as an
// argument. The name becomes part of the test's name and must be unique within the suite.
struct ActionCase {
    const char* name;
    // Brings the game to the moment before the action (its writes are not watched).
    std::function<void(PurchaseKillTest&)> before;
    // The action, to its end (a prize collected, a popup closed).
    std::function<void(PurchaseKillTest&)> act;
};

} // namespace

// The case lambdas are not members, so the using lines make the protected helpers of RewardsTest
// public for them.
class PurchaseKillTest : public RewardsTest, public ::testing::WithParamInterface<ActionCase> {
public:
    using RewardsTest::ads;
    using RewardsTest::Advance;
    using RewardsTest::engine;
    using RewardsTest::Press;
    // The base goes first because it installs an in-memory store. Opening the file store replaces
    // that one, so the tutorial flags set by the base are written again here.
    void SetUp() override {
        RewardsTest::SetUp();
        // The process id keeps two test runs on one machine out of each other's directory.
        dir = fs::temp_directory_path() / ("tt-purchase-kill-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        eng::Store::Open((dir / "save.db").string());
        Config::SetTut_1_Finished();
        Config::SetTut_3_Finished();
        Config::SetTut_4_Finished();
    }
    // The base closes the store before its files are deleted.
    void TearDown() override {
        RewardsTest::TearDown();
        fs::remove_all(dir);
    }

    // From here on, every commit point leaves a copy of the save.
    void WatchCommits() {
        // The flag is ignored, so every call takes a copy. The callback holds this fixture, so the
        // test unhooks it before the fixture goes away.
        eng::Store::Current().WatchCommits([this](bool) {
            const fs::path copy = dir / ("kill-" + std::to_string(copies++));
            fs::create_directories(copy);
            // Recent commits can still sit in the write-ahead log, so save.db alone could look
            // older than what a kill really leaves. The log may also be absent, hence the check.
            for (const char* file : {"save.db", "save.db-wal"})
                if (fs::exists(dir / file)) fs::copy_file(dir / file, copy / file);
        });
    }
    // Opens the copy in a store of its own, leaving the game's current store alone. Valid numbers
    // run from 0 to copies - 1.
    Save ReadCopy(int k) const {
        eng::KeyValueStore store((dir / ("kill-" + std::to_string(k)) / "save.db").string());
        return Read(store);
    }

    void OpenShop() {
        RewardScreens::instance().OpenShopPopup();
        Advance(0.7);
    }
    // The shop must be open, since the rows are looked up in its live content. Gives null when no
    // row carries the component, which the callers assert on.
    template <class Row> Row* First() {
        for (eng::Transform* t : Find("ShopPopup2/popup/scrollView/content")->transform()->children())
            if (Row* r = t->gameObject()->GetComponent<Row>()) return r;
        return nullptr;
    }
    void PressRow(const eng::Component* row) {
        Press("ShopPopup2/popup/scrollView/content/" + row->gameObject()->name + "/btnBuy");
    }
    // This button belongs to the play screen, outside the reward canvas that Press searches, so it
    // is tapped through the harness.
    void OpenWheel() {
        ASSERT_TRUE(eng::Harness::TapObject(*engine, "btnWatchVideo"));
        Advance(2.5);
    }

    fs::path dir;
    // Both the number of copies taken and the number the next one gets.
    int copies = 0;
};

TEST_P(PurchaseKillTest, EveryCommitPointLeavesAllOfItOrNone) {
    LoadPlay();
    // LoadPlay steps just two frames, so this waits for play to begin, at most 600 frames so that
    // a stuck scene cannot hang the run.
    for (int i = 0; i < 600 && Config::gameState != Config::GAME_STATE::PLAYING; ++i)
        engine->StepFrames(1);
    Config::SetCoin(1000);
    GetParam().before(*this);
    // Writes still pending from the setup are saved now, outside the watch.
    eng::Store::Current().Save();
    const Save before = Read(eng::Store::Current());
    WatchCommits();
    // A failed ASSERT inside a case returns from its lambda alone; the lines below still run and
    // unhook the watch.
    GetParam().act(*this);
    // Saving while still watched gives writes the action left pending a commit point too.
    eng::Store::Current().Save();
    eng::Store::Current().WatchCommits(nullptr);
    const Save after = Read(eng::Store::Current());
    // With equal readings every copy would match and the case would prove nothing; with no copies
    // the loop below would check nothing.
    ASSERT_NE(before, after) << "the action changed nothing";
    ASSERT_GT(copies, 0);
    for (int k = 0; k < copies; ++k) {
        const Save held = ReadCopy(k);
        // The whole save must match one side. A copy with the coins taken but the item not yet
        // added equals neither.
        EXPECT_TRUE(held == before || held == after)
            << "a kill at commit point " << k << " of " << copies << " leaves " << Show(held) << "\nbefore "
            << Show(before) << "\nafter " << Show(after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, PurchaseKillTest,
    ::testing::Values(ActionCase{"ShopRow", [](PurchaseKillTest& t) { t.OpenShop(); },
                                 [](PurchaseKillTest& t) {
                                     ItemShop* row = t.First<ItemShop>();
                                     ASSERT_NE(row, nullptr);
                                     // The row gets a fixed offer, 2 undos for 100 coins, which
                                     // the 1000 coins cover whatever the shop's data file lists.
                                     row->itemShopData = {Config::SHOPITEM::UNDO, 2, 100};
                                     t.PressRow(row);
                                 }},
                      ActionCase{"VideoCoins", [](PurchaseKillTest& t) { t.OpenShop(); },
                                 [](PurchaseKillTest& t) {
                                     ItemShop_VideoCoin* row = t.First<ItemShop_VideoCoin>();
                                     ASSERT_NE(row, nullptr);
                                     t.PressRow(row);
                                     // Answer gives false when no video is waiting, so this also
                                     // proves that the press asked for one.
                                     ASSERT_TRUE(t.ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
                                 }},
                      ActionCase{"DailyFreeCoins", [](PurchaseKillTest& t) { t.OpenShop(); },
                                 [](PurchaseKillTest& t) {
                                     ItemShop_FreeCoin* row = t.First<ItemShop_FreeCoin>();
                                     ASSERT_NE(row, nullptr);
                                     t.PressRow(row);
                                 }},
                      ActionCase{"PaidSpinCollected",
                                 [](PurchaseKillTest& t) {
                                     Config::SetSpin_LastTime(); // no free spin: the wheel's hub button pays
                                     t.OpenWheel();
                                 },
                                 [](PurchaseKillTest& t) {
                                     t.Press("SpinPopup/btnCoin");
                                     // The wheel must have stopped before its reward popup can be
                                     // collected; the frame limit ends the wait if it does not.
                                     for (int i = 0; i < 400 && SpinPopup::instance->isSpin; ++i)
                                         t.engine->StepFrames(1);
                                     t.Advance(1.2);
                                     t.Press("RewardPopup/btnClose");
                                     t.Advance(0.6);
                                 }},
                      ActionCase{"FullChestByVideo",
                                 [](PurchaseKillTest& t) {
                                     Config::SetChestCountStar(15);
                                     RewardScreens::instance().OpenChestPopup(true);
                                     t.Advance(4);
                                 },
                                 [](PurchaseKillTest& t) {
                                     t.Press("ChestPopup/btnWatchAds");
                                     ASSERT_TRUE(t.ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
                                     t.Advance(1);
                                 }},
                      ActionCase{"WonLevel", [](PurchaseKillTest&) { Config::SetChestCountStar(4); },
                                 [](PurchaseKillTest& t) {
                                     // The stars are set by hand and the win is called directly,
                                     // so no level has to be played through.
                                     GamePlayManager::instance->starGroup->currStar = 3;
                                     GamePlayManager::instance->SetGameWin();
                                     t.Advance(0.5);
                                 }},
                      // The day, its coins and the streak's third-day bonus.
                      ActionCase{"WonDailyDay",
                                 [](PurchaseKillTest&) {
                                     Config::wallClock = WallClock::Fixed(1799150400, 0); // 2027-01-05 noon
                                     // The 3rd and 4th are stored as won, so winning the 5th makes
                                     // three days in a row.
                                     eng::Store::Current().SetString("daily_won",
                                                                     R"({"2027-01-03":1,"2027-01-04":1})");
                                     GamePlayManager::instance->daily = true;
                                     GamePlayManager::instance->dailyDay = Config::GetToday();
                                 },
                                 [](PurchaseKillTest& t) {
                                     GamePlayManager::instance->starGroup->currStar = 2;
                                     GamePlayManager::instance->SetGameWin();
                                     t.Advance(0.5);
                                     // A total of 1080 shows that both amounts were paid, so the
                                     // copies really cover the bonus as well.
                                     ASSERT_EQ(Config::GetCoin(), 1000 + 30 + 50);
                                 }},
                      ActionCase{"DailyCatchUpForCoins",
                                 [](PurchaseKillTest&) {
                                     Config::wallClock = WallClock::Fixed(1799150400, 0);
                                     eng::Store::Current().SetString("install_day", "2027-01-01");
                                 },
                                 [](PurchaseKillTest&) {
                                     // Today is the 5th, so this buys back the 4th for 100 coins,
                                     // a day after the install day set above.
                                     ASSERT_TRUE(Config::CatchUpDaily(Config::GetToday() - 1, 100));
                                 }}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });
