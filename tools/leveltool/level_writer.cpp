/*
 * Turns a level held in memory into the text of a Tiled JSON map, and puts text into files. The
 * map is assembled by hand as one string, so key order and line breaks are fixed here: size, then
 * one tile layer per floor, then the custom properties and the tileset reference. Property values
 * are turned into JSON first, with number lists packed into quoted comma-separated strings.
 * Building the text and writing it to disk are separate steps that share no state.
 */
#include "level_writer.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string FormatNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Puts a backslash before quotes and backslashes, so that a name containing them does not end the
// JSON string early.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

struct Property {
    std::string name, type, value; // value already in JSON form
};

// Scales world units to whole pixels, rounding to the nearest: an offset of half a LEVEL_TILE_SIZE
// becomes half of LEVEL_TILE_PIXELS.
int Pixels(float worldUnits) {
    return static_cast<int>(
        std::lround(worldUnits * static_cast<float>(LEVEL_TILE_PIXELS) / LEVEL_TILE_SIZE));
}

} // namespace

std::string JoinLevelNumbers(const std::vector<float>& values) {
    std::string out;
    // The comma goes before every item but the first, so an empty list gives an empty string.
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + FormatNumber(values[i]);
    return out;
}

std::string JoinLevelNumbers(const std::vector<int>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + std::to_string(values[i]);
    return out;
}

std::string WriteLevelJson(const LevelDefinition& level) {
    const ConfigLevelGame& c = level.configLevelGame;
    // The config holds 32-bit integers; copying them to int picks the integer overload of
    // JoinLevelNumbers.
    auto ints = [](const std::vector<std::int32_t>& v) { return std::vector<int>(v.begin(), v.end()); };
    // Alphabetical, as Tiled saves them, so a save from the editor changes no order.
    std::vector<Property> props = {
        {"listItemDataOnMaps", "string", Quote(JoinLevelNumbers(level.kinds))},
        {"listRewards_CoinValue", "string", Quote(JoinLevelNumbers(ints(c.listRewards_CoinValue)))},
        {"listScrore_Stars", "string", Quote(JoinLevelNumbers(c.listScrore_Stars))},
        {"listXReward_Percent", "string", Quote(JoinLevelNumbers(ints(c.listXReward_Percent)))},
        {"listXReward_Value", "string", Quote(JoinLevelNumbers(ints(c.listXReward_Value)))},
        {"originX", "int", std::to_string(level.originX)},
        {"originY", "int", std::to_string(level.originY)},
        {"timeA", "float", FormatNumber(c.timeA)},
    };
    // The front is this property's alphabetical place, and it is written only when set.
    if (level.handEdited) props.insert(props.begin(), {"handEdited", "bool", "true"});

    std::ostringstream out;
    out << "{ \"compressionlevel\":-1,\n \"height\":" << level.mapHeight
        << ",\n \"infinite\":false,\n \"layers\":[";
    for (std::size_t i = 0; i < level.floors.size(); ++i) {
        const LevelFloor& floor = level.floors[i];
        // One number per map square, row after row: 0 is empty and 1 is the first tile of the
        // tileset, whose firstgid is 1 below.
        std::vector<int> data(static_cast<std::size_t>(level.mapWidth * level.mapHeight), 0);
        for (const LevelCell& cell : floor.cells) {
            // Level y grows upward while map rows grow downward, hence the subtraction. With
            // origin (4, 5), the cell (-1, 2) lands in column 3, row 3. Cells outside the map are
            // left out.
            const int col = cell.x + level.originX;
            const int row = level.originY - cell.y;
            if (col >= 0 && col < level.mapWidth && row >= 0 && row < level.mapHeight)
                data[static_cast<std::size_t>(row * level.mapWidth + col)] = 1;
        }
        out << (i ? ", \n" : "\n") << "        {\n         \"data\":[";
        for (int row = 0; row < level.mapHeight; ++row) {
            out << (row ? ",\n                " : "");
            for (int col = 0; col < level.mapWidth; ++col)
                out << (col ? ", " : "") << data[static_cast<std::size_t>(row * level.mapWidth + col)];
        }
        // An unnamed floor gets its one-based number, the same as its layer id: the first is
        // "Floor1".
        const std::string name = floor.name.empty() ? "Floor" + std::to_string(i + 1) : floor.name;
        out << "],\n         \"height\":" << level.mapHeight << ",\n         \"id\":" << i + 1
            << ",\n         \"name\":" << Quote(name) << ",\n";
        // Like Tiled: both offsets when the layer has one.
        if (Pixels(floor.offsetX) != 0 || Pixels(floor.offsetY) != 0)
            out << "         \"offsetx\":" << Pixels(floor.offsetX)
                << ",\n         \"offsety\":" << -Pixels(floor.offsetY) << ",\n";
        out << "         \"opacity\":1,\n         \"type\":\"tilelayer\",\n         \"visible\":true,\n"
            << "         \"width\":" << level.mapWidth << ",\n         \"x\":0,\n         \"y\":0\n        }";
    }
    // Layer ids run from 1 to the number of floors, so the next free one is one more.
    out << "],\n \"nextlayerid\":" << level.floors.size() + 1 << ",\n \"nextobjectid\":1,\n"
        << " \"orientation\":\"orthogonal\",\n \"properties\":[";
    for (std::size_t i = 0; i < props.size(); ++i)
        out << (i ? ", \n" : "\n") << "        {\n         \"name\":" << Quote(props[i].name)
            << ",\n         \"type\":" << Quote(props[i].type) << ",\n         \"value\":" << props[i].value
            << "\n        }";
    out << "],\n \"renderorder\":\"right-down\",\n \"tiledversion\":\"1.8.2\",\n \"tileheight\":"
        << LEVEL_TILE_PIXELS
        << ",\n \"tilesets\":[\n        {\n         \"firstgid\":1,\n         \"source\":\"tiles.tsj\"\n     "
           "   }],\n"
        << " \"tilewidth\":" << LEVEL_TILE_PIXELS
        << ",\n \"type\":\"map\",\n \"version\":\"1.8\",\n \"width\":" << level.mapWidth << "\n}\n";
    return out.str();
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    // Binary mode keeps newlines as they are on every platform, and an existing file is replaced.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << text;
    return static_cast<bool>(file);
}
