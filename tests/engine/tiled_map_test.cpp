/*
 * Checks the reader of Tiled JSON maps, mostly on maps written as string literals. One full map is
 * parsed and compared field by field: layers flattened out of groups, offsets, tile ids and typed
 * properties. A table of broken maps then pins what each error says and that no layers come back
 * with it. The last tests cover brackets inside strings, reading from disk and float properties
 * read as ints. A result carries both a map and an error, so ok() is asserted before a map's
 * layers are indexed.
 */
#include "engine/tiled_map.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

using eng::ParseTiledMap;
using eng::TiledProperty;

namespace {

// A 3 x 2 map: one plain layer, one group holding an offset layer; map properties of every basic type.
const char* kGoodMap = R"({
  "type": "map", "orientation": "orthogonal", "infinite": false,
  "width": 3, "height": 2, "tilewidth": 120, "tileheight": 120,
  "properties": [
    {"name": "kinds", "type": "string", "value": "1,4,7"},
    {"name": "originX", "type": "int", "value": 1},
    {"name": "timeA", "type": "float", "value": 6.5},
    {"name": "handEdited", "type": "bool", "value": true}
  ],
  "layers": [
    {"type": "tilelayer", "name": "Floor1", "width": 3, "height": 2, "data": [1, 0, 1, 0, 2147483649, 0]},
    {"type": "objectgroup", "name": "notes", "objects": []},
    {"type": "group", "name": "upper", "offsetx": 10, "visible": false, "layers": [
      {"type": "tilelayer", "name": "Floor2", "width": 3, "height": 2, "offsetx": 60, "offsety": -60,
       "encoding": "base64", "data": "AQAAAAAAAAAAAAAAAAAAAAAAAAACAAAA"}
    ]}
  ]
})";

// The fields are pasted in as raw JSON after a comma, so they must not be empty or end in a comma.
// The layer has no cells of its own: a caller that wants a valid map must pass "data" with 2 x 1 =
// 2 ids.
std::string MapWithLayer(const std::string& layerFields) {
    return R"({"width": 2, "height": 1, "tilewidth": 120, "tileheight": 120, "layers": [{"type": "tilelayer",
              "name": "L", "width": 2, "height": 1, )" +
           layerFields + "}]}";
}

} // namespace

TEST(TiledMap, ReadsSizeLayersOffsetsAndTypedProperties) {
    auto result = ParseTiledMap(kGoodMap, "good.tmj");
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& map = result.map;
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.height, 2);
    EXPECT_EQ(map.tileWidth, 120);
    EXPECT_EQ(map.orientation, "orthogonal");
    // Fatal on purpose, since layers 0 and 1 are indexed below.
    ASSERT_EQ(map.layers.size(), 2u) << "the object layer is skipped, the group is flattened";

    const auto& bottom = map.layers[0];
    EXPECT_EQ(bottom.name, "Floor1");
    EXPECT_TRUE(bottom.visible);
    EXPECT_TRUE(bottom.IsPainted(0, 0));
    EXPECT_FALSE(bottom.IsPainted(1, 0));
    // Cells are stored row by row, so (1, 1) is index 1 * 3 + 1 = 4, where the map has 2147483649.
    // That is 2^31 + 1: with the top bit cleared, id 1 is left.
    EXPECT_EQ(bottom.GidAt(1, 1), 1u) << "flip flags are stripped";
    EXPECT_FALSE(bottom.IsPainted(3, 0)) << "outside the layer";
    EXPECT_FALSE(bottom.IsPainted(-1, 0));

    const auto& upper = map.layers[1];
    EXPECT_EQ(upper.name, "Floor2");
    // 10 from the group plus 60 from the layer. The group sets no "offsety", so the layer's -60
    // stands alone below.
    EXPECT_FLOAT_EQ(upper.offsetX, 70) << "group offset adds to the layer's";
    EXPECT_FLOAT_EQ(upper.offsetY, -60);
    EXPECT_FALSE(upper.visible) << "a hidden group hides its layers";
    EXPECT_EQ(upper.GidAt(0, 0), 1u) << "base64 ids decode little-endian";
    // The last of the six cells, index 1 * 3 + 2 = 5, so the data has to be read to its end.
    EXPECT_EQ(upper.GidAt(2, 1), 2u);
    EXPECT_FALSE(upper.IsPainted(1, 0));

    const auto& props = map.properties;
    EXPECT_EQ(props.GetString("kinds"), "1,4,7");
    EXPECT_EQ(props.GetInt("originX", -1), 1);
    EXPECT_FLOAT_EQ(props.GetFloat("timeA"), 6.5f);
    // 6.5 loses its fraction instead of giving the fallback.
    EXPECT_EQ(props.GetInt("timeA"), 6) << "numbers read as each other";
    EXPECT_TRUE(props.GetBool("handEdited"));
    EXPECT_EQ(props.GetInt("kinds", 9), 9) << "a string is no number";
    EXPECT_EQ(props.GetString("missing", "none"), "none");
    ASSERT_NE(props.Find("originX"), nullptr);
    EXPECT_EQ(props.Find("originX")->type, TiledProperty::Type::Int);
}

TEST(TiledMap, ReportsFileAndReasonForBadMaps) {
    struct Case {
        const char* name;
        std::string json;
        const char* reason;
    };
    // Groups in groups a hundred thousand deep overflowed the stack of the layer reader.
    std::string deep = R"({"width": 2, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": )";
    // Each pass opens an array and a group inside it, and the second loop closes them in reverse.
    // The brackets balance, so the text is valid JSON and can be refused only for its depth.
    for (int i = 0; i < 100000; ++i)
        deep += R"([{"type": "group", "layers": )";
    deep += "[]";
    for (int i = 0; i < 100000; ++i)
        deep += "}]";
    deep += "}";
    // Each reason is a part of the expected message. Some cases have no layers either, such as the
    // infinite map and the bad properties, and must still be reported for their own fault, not for
    // "no tile layers". The offsets 1e300 and -1e40 are valid JSON numbers but lie beyond a
    // float's range of about 3.4e38.
    const Case cases[] = {
        {"bad json", "{\"width\": 2,", "not valid JSON"},
        {"not an object", "[1, 2]", "not a map object"},
        {"infinite", R"({"infinite": true, "width": 2, "height": 1, "tilewidth": 1, "tileheight": 1})",
         "infinite maps are not supported"},
        {"no size", R"({"height": 1, "tilewidth": 1, "tileheight": 1, "layers": []})", "\"width\""},
        {"no layers", R"({"width": 2, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": []})",
         "no tile layers"},
        {"only an object layer",
         R"({"width": 2, "height": 1, "tilewidth": 1, "tileheight": 1,
             "layers": [{"type": "objectgroup", "objects": []}]})",
         "no tile layers"},
        {"short data", MapWithLayer(R"("data": [1])"), "layer \"L\" has 1 cells, expected 2 x 1"},
        {"long data", MapWithLayer(R"("data": [1, 0, 1])"), "has 3 cells"},
        {"compressed", MapWithLayer(R"("encoding": "base64", "compression": "zlib", "data": "eJw=")"),
         "compression \"zlib\""},
        {"odd encoding", MapWithLayer(R"("encoding": "xml", "data": "")"), "unsupported encoding \"xml\""},
        {"negative id", MapWithLayer(R"("data": [1, -3])"), "not a tile id"},
        {"chunked layer", MapWithLayer(R"("chunks": [], "data": [0, 0])"), "infinite"},
        {"bad property",
         R"({"width": 2, "height": 1, "tilewidth": 1, "tileheight": 1,
             "properties": [{"name": "n", "type": "int", "value": "x"}]})",
         "property \"n\" is not a number"},
        {"int beyond 32 bits",
         R"({"width": 2, "height": 1, "tilewidth": 1, "tileheight": 1,
             "properties": [{"name": "originX", "type": "int", "value": 1000000000000}]})",
         "property \"originX\" is not a 32-bit whole number"},
        {"fractional int",
         R"({"width": 2, "height": 1, "tilewidth": 1, "tileheight": 1,
             "properties": [{"name": "originX", "type": "int", "value": 1.5}]})",
         "property \"originX\" is not a 32-bit whole number"},
        {"huge offset", MapWithLayer(R"("offsetx": 1e300, "data": [1, 0])"), "layer \"L\" has \"offsetx\""},
        {"offset as text", MapWithLayer(R"("offsety": "60", "data": [1, 0])"), "layer \"L\" has \"offsety\""},
        {"huge group offset",
         R"({"width": 2, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [{"type": "group", "name": "G",
             "offsety": -1e40, "layers": []}]})",
         "group \"G\" has \"offsety\""},
        {"nested too deep", deep, "nested deeper than 64 levels"},
        {"deep class value",
         MapWithLayer(R"("properties": [{"name": "c", "type": "class", "value": )" + std::string(70, '[') +
                      std::string(70, ']') + R"(}], "data": [1, 0])"),
         "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        auto result = ParseTiledMap(c.json, "level.tmj");
        EXPECT_FALSE(result.ok()) << c.name;
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the file's name.
        EXPECT_EQ(result.error.rfind("level.tmj: ", 0), 0u) << c.name << ": " << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
        // A caller that forgets to check ok() gets no half-read layers.
        EXPECT_TRUE(result.map.layers.empty()) << c.name;
    }
}

TEST(TiledMap, NestingLimitSkipsBracketsInStrings) {
    // 100 brackets are well over the limit of 64, so counting those inside the string would refuse
    // the map. The escaped quote after them must not end the string either, or the brace behind it
    // would count as nesting.
    const std::string brackets(100, '[');
    auto result = ParseTiledMap(
        MapWithLayer(R"("properties": [{"name": "s", "value": ")" + brackets + R"(\"{"}], "data": [1, 0])"),
        "level.tmj");
    ASSERT_TRUE(result.ok()) << result.error;
    // The property names no type and still reads as a string, with its escape resolved to a plain
    // quote.
    EXPECT_EQ(result.map.layers[0].properties.GetString("s"), brackets + "\"{");
}

TEST(TiledMap, ReadsFromDiskAndNamesAMissingFile) {
    const std::string path = testing::TempDir() + "tiled_map_test.tmj";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read back.
    std::ofstream(path) << kGoodMap;
    auto result = eng::ReadTiledMap(path);
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.map.layers.size(), 2u);
    std::remove(path.c_str());

    // The file was just removed, so the same path now serves as the missing one.
    auto missing = eng::ReadTiledMap(path);
    EXPECT_EQ(missing.error, path + ": cannot open file");

    // A directory can open like a file on some platforms and fail only when read, so it is
    // expected to have a message of its own.
    auto folder = eng::ReadTiledMap(testing::TempDir());
    EXPECT_NE(folder.error.find("is a directory"), std::string::npos) << folder.error;

    // A float property out of int's range reads as the fallback, never as a wrapped number.
    auto big = ParseTiledMap(R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1,
        "properties": [{"name": "f", "type": "float", "value": 1e12}, {"name": "g", "type": "float",
        "value": -3.7}], "layers": [{"type": "tilelayer", "name": "L", "width": 1, "height": 1, "data": [1]}]})",
                             "big.tmj");
    ASSERT_TRUE(big.ok()) << big.error;
    EXPECT_EQ(big.map.properties.GetInt("f", 7), 7);
    // Cut towards zero, not rounded down: -3.7 gives -3, not -4.
    EXPECT_EQ(big.map.properties.GetInt("g", 7), -3);
}
