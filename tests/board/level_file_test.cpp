/*
 * Feeds ParseLevelFile small Tiled maps written as JSON text and checks the level or the error
 * that comes back. Layer makes one floor, LevelJson wraps floors and properties into a 3 x 3 map,
 * and WithOrigin swaps an origin property in the finished text. Good maps are compared value by
 * value, while a table of broken ones pins part of the message for each refusal. The last test
 * goes through the disk, with LevelFilePath building the name and LoadLevelFile reading it.
 */
#include "board/LevelFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/log.h"

namespace {

// Builds a 3 x 3 level map: origin at the centre cell, `props` appended to the map properties,
// `layers` as the layer array's contents.
std::string LevelJson(const std::string& props, const std::string& layers, const std::string& mapExtra = "") {
    // The origin properties come first, so a non-empty `props` must start with a comma, while
    // `mapExtra` must end with one. The isometric case uses `mapExtra` to repeat the orientation
    // key and counts on the later value winning.
    return R"({"type": "map", "orientation": "orthogonal", "infinite": false, "width": 3, "height": 3,
               "tilewidth": 120, "tileheight": 120, )" +
           mapExtra + R"("properties": [
                 {"name": "originX", "type": "int", "value": 1},
                 {"name": "originY", "type": "int", "value": 1})" +
           props + R"(], "layers": [)" + layers + "]}";
}

// Rows run from the top down, and zero is an empty cell. `extra` stands before the data key, so it
// must end with a comma.
std::string Layer(const std::string& name, const std::string& data, const std::string& extra = "") {
    return R"({"type": "tilelayer", "name": ")" + name + R"(", "width": 3, "height": 3, )" + extra +
           R"("data": [)" + data + "]}";
}

// The map with one of its origin properties given another type and value.
std::string WithOrigin(const std::string& json, const std::string& name, const std::string& typeAndValue) {
    std::string out = json;
    // This must match LevelJson's text to the character. If the two drift apart, find returns npos
    // and replace throws std::out_of_range, rather than an unchanged map being parsed.
    const std::string from = R"({"name": ")" + name + R"(", "type": "int", "value": 1})";
    out.replace(out.find(from), from.size(), R"({"name": ")" + name + R"(", )" + typeAndValue + "}");
    return out;
}

const std::string kKinds = R"(, {"name": "listItemDataOnMaps", "type": "string", "value": "1, 4,7"})";
const std::string kBottom = Layer("Floor1", "1,0,0, 0,1,0, 1,1,1");
// The filled cells hold 2 and 1, yet the first test expects just two positions from them: a
// non-zero number marks a tile, whatever its value.
const std::string kTop = Layer("Floor2", "0,0,0, 0,0,0, 2,0,1", R"("offsetx": 60, "offsety": -60,)");

} // namespace

// A cell's x is its column minus originX, its y is originY minus its row. With both origins 1, the
// tile at column 0 of row 0 lands on (-1, 1), and the three in row 2 land on y = -1.
TEST(LevelFile, GoodMapGivesFloorsInDesignCoordinatesAndReadingOrder) {
    auto result = ParseLevelFile(LevelJson(kKinds, kBottom + "," + kTop), "Level7.tmj");
    ASSERT_TRUE(result.ok()) << result.error;
    const LevelDefinition& level = result.level;
    ASSERT_EQ(level.floors.size(), 2u);

    // Bottom row (Tiled row 2, y = -1) first, then y = 0, then the top row y = 1; left to right in a row.
    const std::vector<LevelCell> bottom = {{-1, -1}, {0, -1}, {1, -1}, {0, 0}, {-1, 1}};
    EXPECT_EQ(level.floors[0].cells, bottom);
    EXPECT_EQ(level.floors[0].name, "Floor1");
    EXPECT_FLOAT_EQ(level.floors[0].offsetX, 0);

    const std::vector<LevelCell> top = {{-1, -1}, {1, -1}};
    EXPECT_EQ(level.floors[1].cells, top);
    // Offsets become units at 100 px to one, not at one cell to one: 60 / 120 would give 0.5. They
    // are kept beside the cells, whose coordinates stay whole.
    EXPECT_FLOAT_EQ(level.floors[1].offsetX, 0.6f) << "60 px right";
    EXPECT_FLOAT_EQ(level.floors[1].offsetY, 0.6f) << "60 px up (Tiled's y grows downwards)";

    EXPECT_EQ(level.CellCount(), 7);
    EXPECT_EQ(level.kinds, (std::vector<int>{1, 4, 7}));
    EXPECT_FALSE(level.handEdited);
    EXPECT_EQ(level.path, "Level7.tmj");

    // Absent scoring properties keep the record's defaults.
    const ConfigLevelGame defaults;
    EXPECT_FLOAT_EQ(level.configLevelGame.timeA, defaults.timeA);
    EXPECT_EQ(level.configLevelGame.listScrore_Stars, defaults.listScrore_Stars);
    EXPECT_EQ(level.configLevelGame.listRewards_CoinValue, defaults.listRewards_CoinValue);
}

TEST(LevelFile, ReadsScoringRecordHandEditedFlagAndDefaultOrigin) {
    const std::string props = kKinds + R"(,
        {"name": "timeA", "type": "float", "value": 7.5},
        {"name": "listScrore_Stars", "type": "string", "value": "[0, 20, 45.5, 70]"},
        {"name": "listRewards_CoinValue", "type": "string", "value": "3,2,3,5"},
        {"name": "listXReward_Value", "type": "string", "value": "2,3,4,6"},
        {"name": "listXReward_Percent", "type": "string", "value": "40,30,20,10"},
        {"name": "handEdited", "type": "bool", "value": true})";
    // The star list is written in brackets and the others bare; both forms must parse. Star scores
    // may have fractions such as 45.5, which the coin list refuses.
    auto result = ParseLevelFile(LevelJson(props, kBottom), "L.tmj");
    ASSERT_TRUE(result.ok()) << result.error;
    const ConfigLevelGame& c = result.level.configLevelGame;
    EXPECT_FLOAT_EQ(c.timeA, 7.5f);
    EXPECT_EQ(c.listScrore_Stars, (std::vector<float>{0, 20, 45.5f, 70}));
    EXPECT_EQ(c.listRewards_CoinValue, (std::vector<std::int32_t>{3, 2, 3, 5}));
    EXPECT_EQ(c.listXReward_Value, (std::vector<std::int32_t>{2, 3, 4, 6}));
    EXPECT_EQ(c.listXReward_Percent, (std::vector<std::int32_t>{40, 30, 20, 10}));
    EXPECT_TRUE(result.level.handEdited);

    // Without originX/originY the centre of the map is cell (0, 0).
    const std::string noOrigin = R"({"width": 3, "height": 3, "tilewidth": 120, "tileheight": 120,
        "properties": [{"name": "listItemDataOnMaps", "type": "string", "value": "2"}],
        "layers": [)" + Layer("F", "0,0,0, 0,1,0, 0,0,0") +
                                 "]}";
    // A side of 3 has its middle at index 1, so the tile at column 1, row 1 becomes (0, 0). A
    // default origin of 0 would give (1, -1).
    auto centred = ParseLevelFile(noOrigin, "C.tmj");
    ASSERT_TRUE(centred.ok()) << centred.error;
    EXPECT_EQ(centred.level.floors[0].cells, (std::vector<LevelCell>{{0, 0}}));
}

TEST(LevelFile, ACellCountNotAMultipleOfThreeStillLoads) {
    // Two tiles are too few for a triple, yet the parser keeps the count at 2, without padding or
    // dropping. Code that relies on a multiple of three has to see to that itself.
    auto result = ParseLevelFile(LevelJson(kKinds, Layer("F", "1,1,0, 0,0,0, 0,0,0")), "L.tmj");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.level.CellCount(), 2);
}

TEST(LevelFile, MalformedLevelsReportFileAndReason) {
    // The value lands inside a JSON string, so a malformed list such as "1,2," is still valid JSON
    // and the refusal comes from reading the list.
    auto kinds = [](const std::string& value) {
        return R"(, {"name": "listItemDataOnMaps", "type": "string", "value": ")" + value + "\"}";
    };
    struct Case {
        const char* name;
        std::string json;
        const char* reason;
    };
    // A new map should carry a single fault, since a second one could be reported in place of the
    // expected reason. Several values sit just past a limit: kind 21 against 20, percent 101
    // against 100, originY 3 where rows run 0 to 2. The layer offset may reach one map width, 3 x
    // 120 = 360 px, so 400 fails. Range messages print six significant digits, which turns
    // -2147483648 into -2.14748e+09.
    const Case cases[] = {
        {"bad json", "{\"layers\": [", "not valid JSON"},
        {"no layers", LevelJson(kKinds, ""), "no tile layers"},
        {"layer of the wrong size",
         LevelJson(kKinds,
                   R"({"type": "tilelayer", "name": "Small", "width": 2, "height": 1, "data": [1, 1]})"),
         "layer \"Small\" is 2 x 1, the map is 3 x 3"},
        {"data of the wrong size",
         LevelJson(kKinds, R"({"type": "tilelayer", "name": "F", "width": 3, "height": 3, "data": [1]})"),
         "has 1 cells, expected 3 x 3"},
        {"no kinds", LevelJson("", kBottom), "no kinds"},
        {"empty kinds", LevelJson(kinds(""), kBottom), "no kinds"},
        {"kind 21", LevelJson(kinds("1,21"), kBottom), "unknown kind 21 (kinds are 1 to 20)"},
        {"kind 0", LevelJson(kinds("0"), kBottom), "unknown kind 0"},
        {"kind not a number", LevelJson(kinds("1,apple"), kBottom), "listItemDataOnMaps must be a list"},
        {"trailing comma", LevelJson(kinds("1,2,"), kBottom), "listItemDataOnMaps must be a list"},
        {"kind twice", LevelJson(kinds("3,5,3"), kBottom), "kind 3 is listed twice"},
        {"kinds as an int",
         LevelJson(R"(, {"name": "listItemDataOnMaps", "type": "int", "value": 4})", kBottom),
         "listItemDataOnMaps must be a list"},
        {"three stars only",
         LevelJson(kKinds + R"(, {"name": "listScrore_Stars", "type": "string", "value": "0,25,50"})",
                   kBottom),
         "listScrore_Stars needs 4 entries, has 3"},
        {"coin value not whole",
         LevelJson(kKinds + R"(, {"name": "listRewards_CoinValue", "type": "string", "value": "2,1.5,2,3"})",
                   kBottom),
         "listRewards_CoinValue must be a list of whole numbers"},
        {"timeA as text",
         LevelJson(kKinds + R"(, {"name": "timeA", "type": "string", "value": "5"})", kBottom),
         "timeA must be a number"},
        {"origin as text",
         R"({"width": 3, "height": 3, "tilewidth": 120, "tileheight": 120,
             "properties": [{"name": "originY", "type": "string", "value": "1"}], "layers": [)" +
             kBottom + "]}",
         "originY must be an int"},
        {"isometric", LevelJson(kKinds, kBottom, R"("orientation": "isometric",)"), "not orthogonal"},
        // Numbers beyond what the field can hold, or so far out the board would be off screen.
        {"kind 1e10", LevelJson(kinds("1,1e10"), kBottom), "listItemDataOnMaps must be a list"},
        {"kind 0x1 (whole numbers are decimal)", LevelJson(kinds("0x1,4"), kBottom),
         "listItemDataOnMaps must be a list"},
        {"kind 1e0", LevelJson(kinds("1e0,4"), kBottom), "listItemDataOnMaps must be a list"},
        // More floors or tiles than a board holds (a map of 1588 floors took minutes and gigabytes).
        {"21 floors",
         LevelJson(kKinds,
                   [] {
                       // One floor to start with and 20 from the loop make 21. They hold 21 x 5 =
                       // 105 tiles, well under the tile limit, so the floor count is what gets
                       // refused.
                       std::string layers = kBottom;
                       for (int i = 1; i < 21; ++i)
                           layers += "," + kBottom;
                       return layers;
                   }()),
         "a level has at most 20 floors"},
        {"700 tiles",
         R"({"width": 100, "height": 7, "tilewidth": 120, "tileheight": 120, "properties": [{"name":
             "listItemDataOnMaps", "type": "string", "value": "1"}], "layers": [{"type": "tilelayer",
             "name": "Full", "width": 100, "height": 7, "data": [1)" +
             [] {
                 // The first 1 stands in the text before this, so the loop adds 699 to reach 100 x
                 // 7 = 700. Both sides are within the size limit.
                 std::string d;
                 for (int i = 1; i < 700; ++i)
                     d += ",1";
                 return d;
             }() +
             "]}]}",
         "a level has at most 600 tiles"},
        {"coin 1e300",
         LevelJson(kKinds +
                       R"(, {"name": "listRewards_CoinValue", "type": "string", "value": "2,1e300,2,3"})",
                   kBottom),
         "listRewards_CoinValue must be a list of whole numbers"},
        {"coin inf",
         LevelJson(kKinds + R"(, {"name": "listRewards_CoinValue", "type": "string", "value": "2,inf,2,3"})",
                   kBottom),
         "listRewards_CoinValue must be a list"},
        {"coin -inf",
         LevelJson(kKinds + R"(, {"name": "listRewards_CoinValue", "type": "string", "value": "-inf,1,2,3"})",
                   kBottom),
         "listRewards_CoinValue must be a list"},
        {"negative coin",
         LevelJson(kKinds + R"(, {"name": "listRewards_CoinValue", "type": "string", "value": "2,-1,2,3"})",
                   kBottom),
         "listRewards_CoinValue is -1, outside 0 to 100000"},
        {"percent 101",
         LevelJson(kKinds + R"(, {"name": "listXReward_Percent", "type": "string", "value": "101,0,0,0"})",
                   kBottom),
         "listXReward_Percent is 101, outside 0 to 100"},
        {"star nan",
         LevelJson(kKinds + R"(, {"name": "listScrore_Stars", "type": "string", "value": "0,nan,50,75"})",
                   kBottom),
         "listScrore_Stars must be a list"},
        {"star 1e39 (beyond float)",
         LevelJson(kKinds + R"(, {"name": "listScrore_Stars", "type": "string", "value": "0,1e39,50,75"})",
                   kBottom),
         "listScrore_Stars must be a list"},
        {"timeA 1e300",
         LevelJson(kKinds + R"(, {"name": "timeA", "type": "float", "value": 1e300})", kBottom),
         "timeA is 1e+300, outside 0 to 3600"},
        {"originX 1e12 as a float",
         WithOrigin(LevelJson(kKinds, kBottom), "originX", R"("type": "float", "value": 1e12)"),
         "originX is 1e+12, outside 0 to 2"},
        {"originX -2147483648",
         WithOrigin(LevelJson(kKinds, kBottom), "originX", R"("type": "int", "value": -2147483648)"),
         "originX is -2.14748e+09, outside 0 to 2"},
        {"originY past the map",
         WithOrigin(LevelJson(kKinds, kBottom), "originY", R"("type": "int", "value": 3)"),
         "originY is 3, outside 0 to 2"},
        {"offset a map away", LevelJson(kKinds, Layer("Far", "1,0,0, 0,0,0, 0,0,0", R"("offsetx": 400,)")),
         "offsetx of layer \"Far\" is 400, outside -360 to 360"},
        {"map too wide",
         R"({"width": 101, "height": 1, "tilewidth": 120, "tileheight": 120, "layers": [{"type": "tilelayer",
             "name": "W", "width": 101, "height": 1, "data": [1)" +
             [] {
                 // With the leading 1 this gives 101 values, as many as the layer claims, so the
                 // width is the fault and not the length of the data.
                 std::string d;
                 for (int i = 1; i < 101; ++i)
                     d += ",0";
                 return d;
             }() +
             "]}]}",
         "each side must be 1 to 100"},
    };
    for (const Case& c : cases) {
        // Created before the parse so that it is in place when the error is written, and anew for
        // each map.
        eng::LogCapture log;
        auto result = ParseLevelFile(c.json, "Level9.tmj");
        EXPECT_FALSE(result.ok()) << c.name;
        // Searching backwards from position 0 can match just at the start, so the message has to
        // open with the file name given to the parser.
        EXPECT_EQ(result.error.rfind("Level9.tmj: ", 0), 0u) << c.name << ": " << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
        // Even a map whose floors are sound, such as the one with timeA as text, must come back
        // without them, so a caller that overlooks the error gets no partial board.
        EXPECT_TRUE(result.level.floors.empty()) << c.name;
        EXPECT_TRUE(log.Contains(result.error)) << c.name << ": the error is logged";
    }
}

TEST(LevelFile, LoadsByLevelNumberFromAnAssetRoot) {
    const std::string root = testing::TempDir() + "level_file_test";
    // The temp directory can outlive a run, and a Level3.tmj left there would spoil the
    // missing-file check below. The result is ignored, since on a first run there is nothing to
    // remove.
    std::remove((root + "/NewLevel/Level3.tmj").c_str());
    EXPECT_EQ(LevelFilePath(3, root), root + "/NewLevel/Level3.tmj");

    eng::LogCapture log;
    auto missing = LoadLevelFile(3, root);
    EXPECT_EQ(missing.error, root + "/NewLevel/Level3.tmj: cannot open file");

    // With -p the command also succeeds when the directory exists, so repeated runs pass; the
    // quotes keep a path with spaces whole.
    ASSERT_EQ(std::system(("mkdir -p '" + root + "/NewLevel'").c_str()), 0);
    // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
    // closes the file before the next line reads it.
    std::ofstream(root + "/NewLevel/Level3.tmj") << LevelJson(kKinds, kBottom);
    auto loaded = LoadLevelFile(3, root);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.level.CellCount(), 5);
    // Without a root, the path starts at the asset directory fixed at build time.
    EXPECT_EQ(LevelFilePath(12), std::string(TT_ASSET_DIR) + "/NewLevel/Level12.tmj");
}
