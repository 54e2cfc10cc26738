// Stored values the game never writes: no crash, the key's default, one log line, nothing erased.
#include <climits>

#include "config_fixture.h"
#include "engine/log.h"
#include "state/ConfigItemShopData.h"

// Puts text, wrongly typed numbers and out-of-range values under Config's store keys, then reads
// them back through Config's own getters. Unreadable or negative values give the key's default,
// while a chest count or level that is too high gives its upper limit. A log capture opened beside
// each group of reads counts the messages naming the key, since a bad value is reported the first
// time it is read and not on repeats. The last test covers sums that would pass the 32-bit limit.
TEST_F(ConfigTest, UnreadableSpinTimeMeansNeverSpun) {
    StandAt(kEpoch2020 + 1000);
    for (const char* text : {"abc", "12x", " 12", "", "99999999999999999999", "1.5"}) {
        Config::ResetForTests();
        StandAt(kEpoch2020 + 1000);
        store().SetString("spin_lastTime", text);
        eng::LogCapture log;
        EXPECT_EQ(Config::GetSpinLastTime(), 0) << text;
        // The text falls back to stamp 0 and the clock stands at stamp 1000, but a spin needs more
        // than 86400 seconds to pass.
        EXPECT_FALSE(Config::CheckSpinAvaiable()) << text << ": stamp 0 is only 1000 s ago";
        // CheckSpinAvaiable reads the stored stamp again, so the two calls above meet the same bad
        // text twice.
        EXPECT_EQ(log.Count("spin_lastTime"), 1) << text << ": logged once over two reads";
        EXPECT_EQ(log.lines().at(0).module, "config");
        EXPECT_EQ(store().GetString("spin_lastTime"), text) << "left as it was";
    }
    // A number where text belongs, and an absurd future time, do not crash either.
    store().SetInt("spin_lastTime", 5);
    EXPECT_EQ(Config::GetSpinLastTime(), 0);
    store().SetString("spin_lastTime", "9223372036854775807");
    EXPECT_FALSE(Config::CheckSpinAvaiable());
    // Here now minus stamp is 1000 + 2^63, which does not fit in 64 bits. A plain subtraction that
    // wrapped would come out negative and refuse the spin.
    store().SetString("spin_lastTime", "-9223372036854775808");
    EXPECT_TRUE(Config::CheckSpinAvaiable());
}

TEST_F(ConfigTest, NegativeOrUnreadableCountsFallBackToTheDefault) {
    using ITEMHELP = Config::ITEMHELP_TYPE;
    struct Case {
        const char* key;
        int (*read)();
        int fallback;
    };
    const Case cases[] = {
        {"UNDO", [] { return Config::GetCount_ItemHelp(ITEMHELP::UNDO); }, 3},
        {"SUGGEST", [] { return Config::GetCount_ItemHelp(ITEMHELP::SUGGEST); }, 4},
        {"SHUFFLE", [] { return Config::GetCount_ItemHelp(ITEMHELP::SHUFFLE); }, 4},
        {"chest_countStar", [] { return Config::GetChestCountStar(); }, 0},
        {"daily_videocoin_count", [] { return Config::GetDaily_VideoCoin_Count(); }, 10},
        {"coin", [] { return Config::GetCoin(); }, 100},
        {"daily_freecoin", [] { return Config::GetDaily_FreeCoin(); }, 0},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        store().SetString(c.key, "lots");
        EXPECT_EQ(c.read(), c.fallback) << c.key << " as text";
        // The low 32 bits of 2^40 are all zero, so a read that merely cut the number down would
        // return 0. For the two keys whose default is 0 only the log count below would show that.
        store().SetInt64(c.key, 1LL << 40);
        EXPECT_EQ(c.read(), c.fallback) << c.key << " beyond 32 bits";
        EXPECT_EQ(log.Count(c.key), 2) << c.key;
        EXPECT_EQ(c.read(), c.fallback);
        EXPECT_EQ(log.Count(c.key), 2) << c.key << ": a repeated read logs nothing new";
    }
    for (const Case& c : cases) {
        eng::LogCapture log;
        // A new bad value under the same key is reported again, although the text and the large
        // number were already logged.
        store().SetInt(c.key, -4);
        EXPECT_EQ(c.read(), c.fallback) << c.key << " negative";
        EXPECT_EQ(log.Count(c.key), 1) << c.key;
        EXPECT_EQ(store().GetInt(c.key), -4) << c.key << ": nothing is erased";
    }
    store().SetInt("coin", 0); // spent down to nothing: a real balance
    EXPECT_EQ(Config::GetCoin(), 0);

    // The chest never holds more than its size.
    store().SetInt("chest_countStar", 40);
    // Too many stars are cut to 15, whereas a negative count falls back to the default of 0.
    EXPECT_EQ(Config::GetChestCountStar(), 15);
}

TEST_F(ConfigTest, UnreadableFlagsAndLevelUseTheirDefaults) {
    for (const char* key : {"sound", "music", "tut_2", "CURR_LEVEL"})
        store().SetString(key, "yes");
    // These reads fill static members instead of returning a value, so both flags start at the
    // opposite of their default.
    Config::isSound = Config::isMusic = false;
    Config::GetSound();
    Config::GetMusic();
    Config::GetCurrLevel();
    EXPECT_TRUE(Config::isSound);
    EXPECT_TRUE(Config::isMusic);
    EXPECT_TRUE(Config::GetTut_2_Finished());
    EXPECT_EQ(Config::currLevel, 1);
    // Below the first level the default; past the last one (an old save that went on after it,
    // or damage) the last level, logged.
    const std::pair<int, int> levels[] = {{0, 1},       {-3, 1},      {1000, 1000},
                                          {1001, 1000}, {5000, 1000}, {INT_MAX, 1000}};
    for (auto [stored, read] : levels) {
        eng::LogCapture log;
        store().SetInt("CURR_LEVEL", stored);
        Config::GetCurrLevel();
        EXPECT_EQ(Config::currLevel, read) << stored;
        EXPECT_EQ(log.Count("CURR_LEVEL"), stored == read ? 0 : 1) << stored;
    }
}

TEST_F(ConfigTest, GrantingNearTheLimitDoesNotWrapAround) {
    // Only the member is set here, and the purchase adds to it: INT_MAX - 10 + 50 has to stop at
    // INT_MAX.
    Config::currCoin = INT_MAX - 10;
    Config::BuySucces_ItemShop({Config::SHOPITEM::COIN, 50, 0});
    EXPECT_EQ(Config::currCoin, INT_MAX);
    Config::SetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO, INT_MAX);
    Config::BuySucces_ItemShop({Config::SHOPITEM::UNDO, 1, 0});
    EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO), INT_MAX);
}
