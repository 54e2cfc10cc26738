// Reading and writing the player state through the store.
#include <filesystem>
#include <string>
#include <vector>

#include "config_fixture.h"
#include "state/ConfigItemShopData.h"

using ITEMHELP = Config::ITEMHELP_TYPE;

// Follows the player state between Config's static members and the keys in the store. Some getters
// return the stored value and others load it into a member; the setters write to the store, and
// those with a member or an event update that too. ResetForTests puts the members back and leaves
// the store as it is, which lets a test play a second run of the program on the same saved data.
// One test uses a file instead of memory, to look at the writes from a second connection.
TEST_F(ConfigTest, FreshInstallationReadsTheDefaults) {
    // A thousand days after stamp 0, so the missing spin time, read as 0, lies well over a day
    // back and the wheel is ready.
    StandAt(kEpoch2020 + 1000 * 86400);
    Config::GetSound();
    Config::GetMusic();
    // GetCoin only returns the balance, so the caller has to assign it, unlike the sound, level
    // and star reads around it, which fill their members themselves.
    Config::currCoin = Config::GetCoin();
    Config::GetCurrLevel();
    Config::GetLevelStar();

    EXPECT_EQ(Config::currCoin, 100);
    EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP::UNDO), 3);
    EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP::SUGGEST), 4);
    EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP::SHUFFLE), 4);
    EXPECT_TRUE(Config::isSound);
    EXPECT_TRUE(Config::isMusic);
    EXPECT_EQ(Config::currLevel, 1);
    EXPECT_EQ(Config::GetCountStars(), 0);
    EXPECT_EQ(Config::LevelStar(1), 0);
    EXPECT_EQ(Config::GetChestCountStar(), 0);
    EXPECT_TRUE(Config::CheckSpinAvaiable());
    EXPECT_TRUE(Config::CheckDaily_FreeCoin());
    EXPECT_TRUE(Config::CheckDaily_VideoCoin());
    EXPECT_EQ(Config::GetDaily_VideoCoin_Count(), 10);
    EXPECT_TRUE(Config::GetTut_2_Finished());
    EXPECT_FALSE(Config::GetTut_1_Finished());
    EXPECT_FALSE(Config::GetTut_3_Finished());
    EXPECT_FALSE(Config::GetTut_4_Finished());
    EXPECT_FALSE(Config::GetTut_Finished(Config::TUT::TUT_NEXTLEVEL_LEVEL1));
    EXPECT_FALSE(Config::GetTut_Finished(Config::TUT::TUT_TOUCHSPIN_LEVEL5));
    EXPECT_FALSE(Config::GetRate());
    EXPECT_TRUE(Config::CheckDaily_FreeRevive());
    // Reading writes nothing.
    EXPECT_TRUE(store().Keys().empty());
}

// Gives the members values that differ from their start values, so one the reset skipped would
// fail its check below. A new static member of Config needs a line in both halves, or its value
// can leak from one test into the next unnoticed.
TEST_F(ConfigTest, ResetForTestsRestoresTheStartValues) {
    Config::currTheme = Config::THEME_TYPE::test;
    Config::listStartMoveType = {Config::START_MOVE_TYPE::LEFT};
    Config::gameState = Config::GAME_STATE::WIN;
    Config::OnChangeCoin.AddListener([](int) {});
    Config::OnChangeSpin_LastTime.AddListener([] {});
    Config::currCoin = 5;
    Config::isSound = Config::isMusic = false;
    Config::SPIN_PRICE = Config::CHEST_STAR_MAX = Config::COIN_PRICE_ITEM = 1;
    Config::currDic_LevelStars.Set(1, 3);
    Config::isSelectLevel = Config::isShowTut2 = Config::isShowTut3 = Config::isShowTut4 = true;
    Config::currSelectLevel = Config::currLevel = 9;
    Config::AUTO_TIME_TO_SUGGEST_SHUFFLE = 1.0f;
    // With level 1 running and tutorial 1 unfinished, CheckTutorial_1 would be true. Its false
    // result after the reset shows that this function was replaced.
    Config::runningGameLevel = [] { return 1; };

    Config::ResetForTests();
    EXPECT_EQ(Config::currTheme, Config::THEME_TYPE::fruits);
    EXPECT_TRUE(Config::listStartMoveType.empty());
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
    EXPECT_EQ(Config::OnChangeCoin.ListenerCount(), 0);
    EXPECT_EQ(Config::OnChangeSpin_LastTime.ListenerCount(), 0);
    EXPECT_EQ(Config::currCoin, 0);
    EXPECT_TRUE(Config::isSound && Config::isMusic);
    EXPECT_EQ(Config::SPIN_PRICE, 150);
    EXPECT_EQ(Config::CHEST_STAR_MAX, 15);
    EXPECT_EQ(Config::COIN_PRICE_ITEM, 100);
    EXPECT_EQ(Config::currDic_LevelStars.size(), 0);
    EXPECT_FALSE(Config::isSelectLevel || Config::isShowTut2 || Config::isShowTut3 || Config::isShowTut4);
    EXPECT_EQ(Config::currSelectLevel, 1);
    EXPECT_EQ(Config::currLevel, 1);
    EXPECT_FLOAT_EQ(Config::AUTO_TIME_TO_SUGGEST_SHUFFLE, 10.0f);
    EXPECT_FALSE(Config::CheckTutorial_1());
}

// Each write is on disk when it returns: a second connection to the same file sees it at once.
TEST(ConfigWriteThroughTest, EverySetIsSavedBeforeItReturns) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // files, and the removal below clears what an earlier run with the same id left.
    const fs::path dir = fs::temp_directory_path() / ("tt_config_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string path = (dir / "tiletrio.db").string();
    // A second connection needs a real file to open. This test has no fixture, so it opens the
    // store itself and must close it at the end.
    eng::Store::Open(path);
    Config::ResetForTests();
    Config::wallClock = WallClock::Fixed(1798113600, 0); // 2026-12-24 12:00 UTC

    struct Case {
        const char* name;
        void (*write)();
        const char* key;
        long long value;  // for integer keys
        // A null text marks an integer key; otherwise value is ignored and the text is compared.
        const char* text; // for text keys
    };
    // Expected values follow from the fixed clock: the stamp is 1798113600 - 1577836800 =
    // 220276800, and 24 December is day 358 of 2026, giving 20260358. The chest is given 20 and
    // stores its limit of 15.
    const Case cases[] = {
        {"SetCoin", [] { Config::SetCoin(250); }, "coin", 250, nullptr},
        {"SetCount_ItemHelp", [] { Config::SetCount_ItemHelp(ITEMHELP::SUGGEST, 9); }, "SUGGEST", 9, nullptr},
        {"SetSound", [] { Config::SetSound(false); }, "sound", 0, nullptr},
        {"SetMusic", [] { Config::SetMusic(false); }, "music", 0, nullptr},
        {"SetSpin_LastTime", [] { Config::SetSpin_LastTime(); }, "spin_lastTime", 0, "220276800"},
        {"SetChestCountStar", [] { Config::SetChestCountStar(20); }, "chest_countStar", 15, nullptr},
        {"SetLevelStar", [] { Config::SetLevelStar(12, 3); }, "levelStar", 0, "[\"12_3\"]"},
        {"SetCurrLevel", [] { Config::SetCurrLevel(4); }, "CURR_LEVEL", 4, nullptr},
        {"SetTut_1_Finished", [] { Config::SetTut_1_Finished(); }, "tut_1", 1, nullptr},
        {"SetTut_2_Finished", [] { Config::SetTut_2_Finished(); }, "tut_2", 1, nullptr},
        {"SetTut_3_Finished", [] { Config::SetTut_3_Finished(); }, "tut_3", 1, nullptr},
        {"SetTut_4_Finished", [] { Config::SetTut_4_Finished(); }, "tut_4", 1, nullptr},
        {"SetTut_Finished", [] { Config::SetTut_Finished(Config::TUT::TUT_TOUCHSPIN_LEVEL5); },
         "TUT_TOUCHSPIN_LEVEL5", 1, nullptr},
        {"SetRate", [] { Config::SetRate(); }, "rate", 1, nullptr},
        {"SetDaily_FreeCoin", [] { Config::SetDaily_FreeCoin(); }, "daily_freecoin", 20260358, nullptr},
        {"SetDaily_VideoCoin", [] { Config::SetDaily_VideoCoin(); }, "daily_videocoin", 20260358, nullptr},
        {"SetDaily_VideoCoin_Count", [] { Config::SetDaily_VideoCoin_Count(7); }, "daily_videocoin_count", 7,
         nullptr},
        {"SetDaily_FreeRevive", [] { Config::SetDaily_FreeRevive(); }, "daily_freerevive", 20260358, nullptr},
    };
    for (const Case& c : cases) {
        c.write();
        // Opened anew after each write while the first connection is still open, so it sees only
        // what has really been committed to the file.
        eng::KeyValueStore other(path);
        // The default of -999 is none of the expected values, so a key that was not written fails.
        // With a default of 0, a lost SetSound(false) would pass.
        if (c.text)
            EXPECT_EQ(other.GetString(c.key), c.text) << c.name;
        else
            EXPECT_EQ(other.GetInt64(c.key, -999), c.value) << c.name;
    }
    Config::ResetForTests();
    // The store has to let go of its file before the directory is removed, as some platforms
    // refuse to delete an open file.
    eng::Store::Close();
    fs::remove_all(dir);
}

TEST_F(ConfigTest, LoadsReadBackWhatTheSetsStored) {
    Config::SetSound(false);
    Config::SetMusic(false);
    Config::SetCoin(77);
    Config::SetCurrLevel(6);
    Config::SetLevelStar(1, 2);
    // A new run: the static state starts over, the store stays.
    Config::ResetForTests();
    // After the reset both flags are true again and the level is 1, so the values checked below
    // can only have come from the store.
    Config::GetSound();
    Config::GetMusic();
    Config::currCoin = Config::GetCoin();
    Config::GetCurrLevel();
    Config::GetLevelStar();
    EXPECT_FALSE(Config::isSound);
    EXPECT_FALSE(Config::isMusic);
    EXPECT_EQ(Config::currCoin, 77);
    EXPECT_EQ(Config::currLevel, 6);
    EXPECT_EQ(Config::LevelStar(1), 2);
}

TEST_F(ConfigTest, SetCoinSavesThenUpdatesThenRaises) {
    std::vector<int> seen;
    // The checks run inside the listener because the order matters: whoever hears the event may
    // read the member or the store and must find the new balance in both.
    Config::OnChangeCoin.AddListener([&](int coin) {
        EXPECT_EQ(Config::currCoin, coin);
        EXPECT_EQ(store().GetInt("coin"), coin);
        seen.push_back(coin);
    });
    Config::SetCoin(-30); // no bound (a read takes a negative balance for damage)
    // Comparing the whole list also proves that the event came exactly once.
    EXPECT_EQ(seen, std::vector<int>{-30});
    EXPECT_EQ(store().GetInt("coin"), -30);
}

TEST_F(ConfigTest, SetCurrLevelOnlyRaises) {
    Config::SetCurrLevel(7);
    EXPECT_EQ(Config::currLevel, 7);
    // 4 is lower and 7 is equal; neither may change the level.
    for (int lower : {4, 7}) {
        Config::SetCurrLevel(lower);
        EXPECT_EQ(Config::currLevel, 7);
        EXPECT_EQ(store().GetInt("CURR_LEVEL"), 7);
    }
    // Writes nothing at all when not higher.
    store().DeleteKey("CURR_LEVEL");
    // Memory still holds level 7, so 3 is not higher. With the key deleted, even a write of the
    // unchanged level would show up.
    Config::SetCurrLevel(3);
    EXPECT_FALSE(store().HasKey("CURR_LEVEL"));
    // There is no level after the last.
    Config::SetCurrLevel(1001);
    EXPECT_EQ(Config::currLevel, 1000);
    EXPECT_EQ(store().GetInt("CURR_LEVEL"), 1000);
    // The level already stands at 1000, and 1002 must not get past the limit by a second try.
    Config::SetCurrLevel(1002);
    EXPECT_EQ(store().GetInt("CURR_LEVEL"), 1000);
}

TEST_F(ConfigTest, ChestCountIsCappedAboveOnly) {
    struct Case {
        int given;
        int stored;
    };
    // 20 is cut to 15, while 15, 3 and 0 pass unchanged, so the limit itself is still a valid
    // count.
    for (Case c : {Case{20, 15}, Case{15, 15}, Case{3, 3}, Case{0, 0}}) {
        Config::SetChestCountStar(c.given);
        EXPECT_EQ(store().GetInt("chest_countStar"), c.stored) << c.given;
        EXPECT_EQ(Config::GetChestCountStar(), c.stored) << c.given;
    }
    Config::SetChestCountStar(-2);
    EXPECT_EQ(store().GetInt("chest_countStar"), -2) << "no lower bound on writing";
}

TEST_F(ConfigTest, VideoCoinClaimsStopAtZero) {
    Config::SetDaily_VideoCoin_Count(1);
    Config::SetDaily_VideoCoin_AddCount();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().GetInt("daily_videocoin_count", -1), 0);
    Config::SetDaily_VideoCoin_AddCount();
    EXPECT_EQ(store().GetInt("daily_videocoin_count", -1), 0);

    // A fresh player starts at 10 and uses one.
    store().DeleteAll();
    // With nothing stored, the claim counts down from the default: 10 - 1 = 9, which is then
    // written.
    Config::SetDaily_VideoCoin_AddCount();
    EXPECT_EQ(Config::GetDaily_VideoCoin_Count(), 9);
}

TEST_F(ConfigTest, BuySuccesGrantsTheGoodsAndOnlyCoinsRaiseTheEvent) {
    struct Case {
        Config::SHOPITEM item;
        int coinAfter;
        int undo, suggest, shuffle;
    };
    // The goods are added to the defaults of 3, 4 and 4, so 50 UNDO make 53 and the other counts
    // stay. The value 9 is no shop item and grants nothing.
    const Case cases[] = {
        {Config::SHOPITEM::COIN, 150, 3, 4, 4},           {Config::SHOPITEM::UNDO, 100, 53, 4, 4},
        {Config::SHOPITEM::SUGGEST, 100, 3, 54, 4},       {Config::SHOPITEM::SHUFFLE, 100, 3, 4, 54},
        {static_cast<Config::SHOPITEM>(9), 100, 3, 4, 4},
    };
    for (const Case& c : cases) {
        store().DeleteAll();
        // Also drops the listeners of the case before. They hold references to that case's local
        // variables, which no longer exist, so raising the event without this reset would touch
        // dead objects.
        Config::ResetForTests();
        Config::currCoin = 100;
        std::vector<int> coinEvents;
        Config::OnChangeCoin.AddListener([&](int coin) { coinEvents.push_back(coin); });
        int spinEvents = 0;
        Config::OnChangeSpin_LastTime.AddListener([&] { ++spinEvents; });

        // The price of 999 is far above the balance of 100, so any attempt to charge it would show
        // in the coins.
        Config::BuySucces_ItemShop(ConfigItemShopData{c.item, 50, 999});

        const std::string name = Config::NameOf(c.item);
        EXPECT_EQ(Config::currCoin, c.coinAfter) << name << ": the price is never taken";
        // Coins raise one event carrying the new balance, 100 + 50 = 150; other goods raise none.
        EXPECT_EQ(coinEvents, c.item == Config::SHOPITEM::COIN ? std::vector<int>{150} : std::vector<int>{})
            << name;
        EXPECT_EQ(spinEvents, 0);
        EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP::UNDO), c.undo) << name;
        EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP::SUGGEST), c.suggest) << name;
        EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP::SHUFFLE), c.shuffle) << name;
    }
}

TEST_F(ConfigTest, ConvertItemHelpTypeToShopItem) {
    EXPECT_EQ(Config::ConvertItemHelpTypeToShopItem(ITEMHELP::UNDO), Config::SHOPITEM::UNDO);
    EXPECT_EQ(Config::ConvertItemHelpTypeToShopItem(ITEMHELP::SUGGEST), Config::SHOPITEM::SUGGEST);
    EXPECT_EQ(Config::ConvertItemHelpTypeToShopItem(ITEMHELP::SHUFFLE), Config::SHOPITEM::SHUFFLE);
    // A value outside the enumeration ends up as SHUFFLE instead of failing, so a newly added
    // power-up would be taken for SHUFFLE until it gets a case of its own.
    EXPECT_EQ(Config::ConvertItemHelpTypeToShopItem(static_cast<ITEMHELP>(7)), Config::SHOPITEM::SHUFFLE);
}

TEST_F(ConfigTest, TutorialIsDueOnItsLevelUntilFinished) {
    int level = 1;
    // The function refers to the local variable, so assigning level below moves the running game.
    // The fixture's reset at the end of the test drops the function.
    Config::runningGameLevel = [&] { return level; };
    EXPECT_TRUE(Config::CheckTutorial_1());
    EXPECT_FALSE(Config::CheckTutorial_3());
    Config::SetTut_1_Finished();
    EXPECT_FALSE(Config::CheckTutorial_1());

    level = 2;
    EXPECT_FALSE(Config::CheckTutorial_2()) << "tutorial 2 counts as finished for a new player";
    // Without a stored value tutorial 2 counts as finished, so only an explicit 0 makes it due.
    store().SetInt("tut_2", 0);
    EXPECT_TRUE(Config::CheckTutorial_2());

    level = 4;
    EXPECT_TRUE(Config::CheckTutorial_4());
    Config::SetTut_4_Finished();
    EXPECT_FALSE(Config::CheckTutorial_4());
}
