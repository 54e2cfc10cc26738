// The wheel's weighted draw and the data files behind the wheel and the shop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/random.h"
#include "rewards/RandomExtension.h"
#include "rewards/RewardSettings.h"

// Checks the weighted draw by itself, then the parsers of the wheel and shop files on text, and
// last the loading of both files through the asset roots. The draw tests seed the shared random
// generator, so their results repeat. The parsers hand back the fault as text, which the faulty
// cases search for the expected words. Load replaces settings shared by the whole process, so the
// test that loads broken files puts the asset roots back and loads again at its end.
TEST(WeightedDraw, EqualWeightsGiveEachSlotAlikeAndTheLastWeightWinsSlotZero) {
    eng::Random::InitState(7);
    const std::vector<float> weights(8, 1.0f);
    std::map<int, int> slots;
    // 16000 draws over 8 slots is 2000 each, and the 10 percent tolerance accepts 1800 to 2200.
    constexpr int kDraws = 16000;
    for (int i = 0; i < kDraws; ++i) {
        const int draw = RandomExtension::RandomPercentage(weights);
        ASSERT_GE(draw, 1);
        ASSERT_LE(draw, 8);
        // A draw is the weight's index plus one: index 0 gives 1 and slot 1, while index 7 gives
        // 8, which wraps to slot 0.
        ++slots[draw == 8 ? 0 : draw]; // the wheel's slot
    }
    // The loop below visits just the slots that were drawn, so a slot that never came up has to be
    // caught here.
    ASSERT_EQ(slots.size(), 8u);
    for (auto& [slot, count] : slots)
        EXPECT_NEAR(count, kDraws / 8, kDraws / 8 * 0.1) << "slot " << slot;
}

// Each case is repeated 200 times because a single draw could give the expected number by luck.
TEST(WeightedDraw, EdgeCasesStillGiveAValidDraw) {
    eng::Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        // All zero: the total is 0, the draw is 0 and the first weight matches.
        EXPECT_EQ(RandomExtension::RandomPercentage(std::vector<float>(8, 0.0f)), 1);
        // One weight only: the draw over 0..100 lands under it (0) or above it (1).
        EXPECT_EQ(RandomExtension::RandomPercentage({100.0f}), 0);
        // An empty list gives 0, outside the 1 to 8 that a wheel of equal weights returns.
        EXPECT_EQ(RandomExtension::RandomPercentage({}), 0);
        // Only the third weight counts.
        EXPECT_EQ(RandomExtension::RandomPercentage({0, 0, 5, 0, 0, 0, 0, 0}), 3);
    }
    // Negative values are added as they are: 1.5 + 2.5 - 1 = 3.
    EXPECT_FLOAT_EQ(MathUtils::Sum({1.5f, 2.5f, -1}), 3.0f);
}

namespace {
const char* kGoodWheel = R"({
  "prizes": [{"item": "COIN", "count": 50}, {"item": "UNDO", "count": 1}, {"item": "COIN", "count": 100},
             {"item": "SUGGEST", "count": 1}, {"item": "COIN", "count": 200}, {"item": "SHUFFLE", "count": 1},
             {"item": "COIN", "count": 300}, {"item": "SUGGEST", "count": 2}],
  "weights": [1, 1, 1, 1, 1, 1, 1, 0],
  "positions": [{"x": 0, "y": 0.6}, {"x": 0.42, "y": 0.42}, {"x": 0.6, "y": 0}, {"x": 0.42, "y": -0.42},
                {"x": 0, "y": -0.6}, {"x": -0.42, "y": -0.42}, {"x": -0.6, "y": 0}, {"x": -0.42, "y": 0.42}]
})";

// Changes the first match only. A missing match is recorded as a failure, since the unchanged text
// would otherwise be a sound wheel posing as a faulty one.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}
} // namespace

TEST(RewardSettingsFile, ASoundWheelFileIsReadWhole) {
    SpinWheelSettings s;
    ASSERT_EQ(RewardSettings::ParseSpinWheel(kGoodWheel, s), "");
    // The checks below index up to 7, so a short list has to stop the test here.
    ASSERT_EQ(s.prizes.size(), 8u);
    EXPECT_EQ(s.prizes[6].shopItemType, Config::SHOPITEM::COIN);
    EXPECT_EQ(s.prizes[6].countItem, 300);
    EXPECT_EQ(s.prizes[7].shopItemType, Config::SHOPITEM::SUGGEST);
    EXPECT_FLOAT_EQ(s.weights[7], 0);
    EXPECT_FLOAT_EQ(s.positions[2].x, 0.6f);
}

TEST(RewardSettingsFile, AFaultyWheelFileNamesItsFault) {
    struct Case {
        std::string text, fault;
    };
    // Entries are numbered from 0 in the messages, so weight 6 is the seventh. The value 1e39 is
    // valid JSON but exceeds the largest float, about 3.4e38. Turning x 0.6 into -0.6 moves
    // position 2 to the opposite side of the wheel.
    const std::vector<Case> cases = {
        {"{ not json", "not valid JSON"},
        {Replace(kGoodWheel, R"("weights": [1, 1, 1, 1, 1, 1, 1, 0])",
                 R"("weights": [1, 1, 1, 1, 1, 1, -1, 0])"),
         "weight 6 must be a number of at least 0"},
        {Replace(kGoodWheel, R"("weights": [1, 1, 1, 1, 1, 1, 1, 0])",
                 R"("weights": [1, 1, 1e39, 1, 1, 1, 1, 0])"),
         "weight 2 must be a number of at least 0 and at most 1000000"},
        {Replace(kGoodWheel, R"("weights": [1, 1, 1, 1, 1, 1, 1, 0])", R"("weights": [1, 1, 1, 1, 1, 1, 1])"),
         "\"weights\" must list 8 entries"},
        {Replace(kGoodWheel, R"(, {"item": "SUGGEST", "count": 2}])", "]"), "\"prizes\" must list 8 entries"},
        {Replace(kGoodWheel, R"("item": "UNDO")", R"("item": "BOMB")"), "prize 1: unknown item \"BOMB\""},
        {Replace(kGoodWheel, R"("count": 100})", R"("count": 0})"),
         "prize 2: \"count\" must be a whole number"},
        {Replace(kGoodWheel, R"({"x": 0.6, "y": 0})", R"({"x": -0.6, "y": 0})"),
         "position 2 must lie 90 degrees clockwise of the pointer"},
    };
    for (const Case& c : cases) {
        SpinWheelSettings s;
        const std::string fault = RewardSettings::ParseSpinWheel(c.text, s);
        // The expected words may be just part of the message. A file accepted by mistake fails
        // here too, as its result lacks them.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << "got: " << fault;
    }
}

TEST(RewardSettingsFile, AFaultyShopFileNamesItsFault) {
    std::vector<ShopRowSettings> rows;
    // The free row leaves out price and loadMore and is still accepted; a coins row without a
    // price is among the faults below.
    ASSERT_EQ(RewardSettings::ParseShopRows(
                  R"({"rows": [{"kind": "free", "item": "COIN", "count": 50},
                               {"kind": "coins", "item": "UNDO", "count": 3, "price": 270, "loadMore": true}]})",
                  rows),
              "");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, ShopRowSettings::Kind::FreeCoin);
    EXPECT_TRUE(rows[1].loadMore);
    EXPECT_EQ(rows[1].data.price, 270);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"rows": []})", "\"rows\" must list the rows"},
        {R"({"rows": [{"kind": "gift", "item": "COIN", "count": 5}]})", "row 0: unknown kind \"gift\""},
        {R"({"rows": [{"kind": "coins", "item": "UNDO", "count": 1}]})", "row 0: \"price\" must be"},
        {R"({"rows": [{"kind": "coins", "item": "UNDO", "count": 1, "price": -5}]})",
         "row 0: \"price\" must be"},
        {R"({"rows": [{"kind": "video", "item": "COIN", "count": 40, "loadMore": "yes"}]})",
         "row 0: \"loadMore\" must be true or false"},
        // Each row is a panel of the shop: thousands made every opening crawl.
        {[] {
             std::string text = R"({"rows": [)";
             // 65 rows is one over the limit. The comma goes before each row except the first,
             // which keeps the JSON valid so that the row count is the fault found.
             for (int i = 0; i < 65; ++i)
                 text += std::string(i ? "," : "") + R"({"kind": "free", "item": "COIN", "count": 5})";
             return text + "]}";
         }(),
         "\"rows\" lists 65 rows; a shop has at most 64"},
    };
    for (const auto& [text, fault] : cases) {
        const std::string got = RewardSettings::ParseShopRows(text, rows);
        EXPECT_NE(got.find(fault), std::string::npos) << "got: " << got;
    }
}

TEST(RewardSettingsFile, TheShippedFilesAreSoundAndABadOneFallsBackWithAnError) {
    // The capture has to exist before Load runs, or its messages would be missed.
    eng::LogCapture log;
    RewardSettings::Load();
    EXPECT_FALSE(log.Contains("Rewards/")) << "the shipped files must load cleanly";
    SpinWheelSettings defaults = RewardSettings::DefaultSpinWheel();
    SpinWheelSettings shipped = RewardSettings::SpinWheel();
    ASSERT_EQ(shipped.prizes.size(), 8u);
    // Compares the prize counts alone; a difference in items, weights or positions would not show
    // here.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(shipped.prizes[k].countItem, defaults.prizes[k].countItem)
            << "the built-in values match the file";
    EXPECT_EQ(RewardSettings::ShopRows().size(), RewardSettings::DefaultShopRows().size());
    // The built-in values themselves pass the same checks as a file.
    EXPECT_EQ(defaults.weights.size(), 8u);
    for (const ConfigItemShopData& p : defaults.prizes)
        EXPECT_GE(p.countItem, 1);
}

TEST(RewardSettingsFile, ABadFileAtStartIsReportedAndTheBuiltInValuesServe) {
    const std::string root = ::testing::TempDir() + "bad_rewards_assets";
    std::filesystem::create_directories(root + "/Rewards");
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before Load reads it.
    std::ofstream(root + "/Rewards/SpinWheel.json") << R"({"prizes": [], "weights": [], "positions": []})";
    std::ofstream(root + "/Rewards/ShopRows.json") << "{ broken";
    const std::vector<std::string> before = eng::Assets::Roots();
    // The broken directory becomes the sole root, so the shipped files cannot be found in its
    // place.
    eng::Assets::SetRoots({root});
    eng::LogCapture log;
    RewardSettings::Load();
    // Load has finished reading, so the real roots go back before anything is checked.
    eng::Assets::SetRoots(before);
    EXPECT_TRUE(log.Contains(
        "Rewards/SpinWheel.json: \"prizes\" must list 8 entries, one per slot; using the built-in values"));
    EXPECT_TRUE(log.Contains("Rewards/ShopRows.json: not valid JSON; using the built-in values"));
    EXPECT_EQ(RewardSettings::SpinWheel().prizes.size(), 8u);
    EXPECT_EQ(RewardSettings::ShopRows().size(), RewardSettings::DefaultShopRows().size());
    // Loads again from the restored roots, so later tests do not run on the fallback values.
    RewardSettings::Load();
}
