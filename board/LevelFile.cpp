/*
 * Turns a Tiled map into a LevelDefinition, or into an error text with an empty level. Both the
 * file and the text entry points end in FromMap, which runs a LevelReader over the parsed map: map
 * shape first, then origin, kinds, scoring and floors, stopping at the first failure. Later steps
 * rely on the earlier ones, as the floors need a checked tile size and the final origin. List
 * properties are strings, parsed by the same strict functions that are offered to other callers.
 */
#include "board/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include <sys/stat.h>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/tiled_map.h"

namespace {

// Splits a list property into trimmed entries; brackets around the whole list are allowed.
std::vector<std::string> SplitList(std::string text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.erase(text.begin());
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
    // Only one outer pair is removed: "[1, 2]" gives "1" and "2", while "[[1]]" keeps an inner
    // pair that the number parser then refuses.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    std::vector<std::string> entries;
    std::stringstream in(text);
    std::string entry;
    // Empty text yields no entries at all, whereas "1,,2" yields an empty middle entry, so callers
    // can tell an empty list from a malformed one.
    while (std::getline(in, entry, ',')) {
        while (!entry.empty() && isSpace(entry.front()))
            entry.erase(entry.begin());
        while (!entry.empty() && isSpace(entry.back()))
            entry.pop_back();
        entries.push_back(entry);
    }
    // "1,2," leaves an empty last entry: reject it like any other empty entry.
    if (!text.empty() && text.back() == ',') entries.push_back("");
    return entries;
}

// Fills `level` in place while reading `map`; both are references and must outlive the reader. Its
// steps return false once something is wrong, with the reason in `error`. By then `level` may be
// half filled, so the caller has to discard it.
struct LevelReader {
    const eng::TiledMap& map;
    LevelDefinition& level;
    std::string error;

    // Returns false so that a check can fail and leave in one statement. The first reason wins.
    bool Fail(const std::string& reason) {
        if (error.empty()) error = reason;
        return false;
    }

    // A whole-number property within [lo, hi]; absent keeps `out`.
    bool ReadInt(const char* name, int& out, int lo, int hi) {
        const eng::TiledProperty* p = map.properties.Find(name);
        if (!p) return true;
        // A number stored as a float is accepted if it is whole: 3.0 passes, 3.5 does not.
        if ((p->type != eng::TiledProperty::Type::Int && p->type != eng::TiledProperty::Type::Float) ||
            p->number != std::trunc(p->number))
            return Fail(std::string("property ") + name + " must be an int");
        // Compared as a double before the cast, because converting a value outside int's range is
        // undefined.
        if (!(p->number >= lo && p->number <= hi)) return OutOfRange(name, p->number, lo, hi);
        out = static_cast<int>(p->number);
        return true;
    }

    // Bounds are doubles so that int and float properties share one message; the stream prints 8
    // as "8", where to_string would give "8.000000".
    bool OutOfRange(const std::string& field, double value, double lo, double hi) {
        std::ostringstream text;
        text << "property " << field << " is " << value << ", outside " << lo << " to " << hi;
        return Fail(text.str());
    }

    // Every entry of a list within [lo, hi].
    template <typename T>
    bool CheckRange(const char* name, const std::vector<T>& values, double lo, double hi) {
        for (T v : values)
            if (!(v >= lo && v <= hi)) return OutOfRange(name, v, lo, hi);
        return true;
    }

    // An absent property keeps the defaults in `out`. The list is parsed into a local and copied
    // only after type, length and range have passed, so a refused list never replaces them.
    bool ReadIntList(const char* name, std::vector<std::int32_t>& out, std::size_t count, int lo, int hi) {
        const eng::TiledProperty* p = map.properties.Find(name);
        if (!p) return true;
        std::vector<int> values;
        if (p->type != eng::TiledProperty::Type::String || !ParseLevelIntList(p->text, values))
            return Fail(std::string("property ") + name +
                        " must be a list of whole numbers like \"2,1,2,3\"");
        if (values.size() != count)
            return Fail(std::string("property ") + name + " needs " + std::to_string(count) +
                        " entries, has " + std::to_string(values.size()));
        if (!CheckRange(name, values, lo, hi)) return false;
        out.assign(values.begin(), values.end());
        return true;
    }

    // The one property a level cannot do without: absent or empty is an error, as there would be
    // nothing to deal. The listed order is kept in `level.kinds`.
    bool ReadKinds() {
        const eng::TiledProperty* p = map.properties.Find("listItemDataOnMaps");
        if (!p) return Fail("no kinds (map property listItemDataOnMaps)");
        std::vector<int> kinds;
        if (p->type != eng::TiledProperty::Type::String || !ParseLevelIntList(p->text, kinds))
            return Fail("property listItemDataOnMaps must be a list of item types like \"1,4,7\"");
        if (kinds.empty()) return Fail("no kinds (map property listItemDataOnMaps is empty)");
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] < LEVEL_ITEM_TYPE_MIN || kinds[i] > LEVEL_ITEM_TYPE_MAX)
                return Fail("unknown kind " + std::to_string(kinds[i]) + " (kinds are " +
                            std::to_string(LEVEL_ITEM_TYPE_MIN) + " to " +
                            std::to_string(LEVEL_ITEM_TYPE_MAX) + ")");
            // Looks only at the entries before this one, so a kind does not match itself: 4, 7, 4
            // fails at the third entry.
            if (std::find(kinds.begin(), kinds.begin() + static_cast<long>(i), kinds[i]) !=
                kinds.begin() + static_cast<long>(i))
                return Fail("kind " + std::to_string(kinds[i]) + " is listed twice");
        }
        level.kinds = kinds;
        return true;
    }

    // Absent properties keep the defaults of ConfigLevelGame. Limits here only keep values within
    // a usable range; finer rules, such as a timeA above 0, rising star scores or percentages
    // adding up to 100, are left to CheckLevelDefinition. A level can therefore load and still be
    // reported there.
    bool ReadScoring() {
        ConfigLevelGame& config = level.configLevelGame;
        if (const eng::TiledProperty* p = map.properties.Find("timeA")) {
            if (p->type != eng::TiledProperty::Type::Float && p->type != eng::TiledProperty::Type::Int)
                return Fail("property timeA must be a number of seconds");
            if (!(p->number >= 0 && p->number <= LEVEL_TIME_A_MAX))
                return OutOfRange("timeA", p->number, 0, LEVEL_TIME_A_MAX);
            config.timeA = static_cast<float>(p->number);
        }
        if (const eng::TiledProperty* p = map.properties.Find("listScrore_Stars")) {
            std::vector<float> stars;
            if (p->type != eng::TiledProperty::Type::String || !ParseLevelFloatList(p->text, stars))
                return Fail("property listScrore_Stars must be a list of numbers like \"0,25,50,75\"");
            if (stars.size() != 4)
                return Fail("property listScrore_Stars needs 4 entries, has " + std::to_string(stars.size()));
            if (!CheckRange("listScrore_Stars", stars, 0, LEVEL_STAR_SCORE_MAX)) return false;
            config.listScrore_Stars = stars;
        }
        // Evaluated left to right, stopping at the first list that fails.
        return ReadIntList("listRewards_CoinValue", config.listRewards_CoinValue, 4, 0,
                           LEVEL_COIN_REWARD_MAX) &&
               ReadIntList("listXReward_Value", config.listXReward_Value, 4, 0, LEVEL_X_REWARD_MAX) &&
               ReadIntList("listXReward_Percent", config.listXReward_Percent, 4, 0, 100);
    }

    // Turns each tile layer into one floor, in the map's layer order, so a layer's position
    // becomes the floor index.
    bool ReadFloors() {
        // Scale from map pixels to world units: with 64-pixel tiles, an offset of 32 pixels is
        // half a tile. Read has already refused a tile width of zero, which would divide by zero
        // here.
        const float worldPerPixel = LEVEL_TILE_SIZE / static_cast<float>(map.tileWidth);
        // A floor may sit up to a whole map off the board's centre, no further: beyond that it is off screen.
        const float maxOffsetX = static_cast<float>(map.width * map.tileWidth);
        const float maxOffsetY = static_cast<float>(map.height * map.tileHeight);
        // A board has room for so many: beyond them the map is no level, and building it would take minutes.
        if (map.layers.size() > static_cast<std::size_t>(LEVEL_FLOORS_MAX))
            return Fail("the map has " + std::to_string(map.layers.size()) +
                        " tile layers; a level has at most " + std::to_string(LEVEL_FLOORS_MAX) + " floors");
        // Counted over all layers together: the limit is for the level, not for one floor.
        int tiles = 0;
        for (const eng::TiledLayer& layer : map.layers) {
            // All floors share one origin in map cells, so a layer of another size could not be
            // placed by it.
            if (layer.width != map.width || layer.height != map.height)
                return Fail("layer \"" + layer.name + "\" is " + std::to_string(layer.width) + " x " +
                            std::to_string(layer.height) + ", the map is " + std::to_string(map.width) +
                            " x " + std::to_string(map.height));
            if (std::fabs(layer.offsetX) > maxOffsetX)
                return OutOfRange("offsetx of layer \"" + layer.name + "\"", layer.offsetX, -maxOffsetX,
                                  maxOffsetX);
            if (std::fabs(layer.offsetY) > maxOffsetY)
                return OutOfRange("offsety of layer \"" + layer.name + "\"", layer.offsetY, -maxOffsetY,
                                  maxOffsetY);
            LevelFloor floor;
            floor.name = layer.name;
            floor.offsetX = layer.offsetX * worldPerPixel;
            // Tiled's y grows downwards and the board's upwards, hence the sign; the row is
            // flipped the same way below.
            floor.offsetY = -layer.offsetY * worldPerPixel;
            // Reading order: bottom row (largest Tiled row) first, each row left to right.
            for (int row = layer.height - 1; row >= 0; --row)
                for (int col = 0; col < layer.width; ++col)
                    if (layer.IsPainted(col, row)) {
                        // Counted before the cell is stored, so a level with exactly the maximum
                        // passes and the next painted cell stops the read.
                        if (++tiles > LEVEL_TILES_MAX)
                            return Fail("the map has more than " + std::to_string(LEVEL_TILES_MAX) +
                                        " painted cells; a level has at most " +
                                        std::to_string(LEVEL_TILES_MAX) + " tiles");
                        // On a 9 x 9 map with origin (4, 4), column 0 of row 8 becomes (-4, -4)
                        // and column 8 of row 0 becomes (4, 4).
                        floor.cells.push_back({col - level.originX, level.originY - row});
                    }
            level.floors.push_back(std::move(floor));
        }
        return true;
    }

    // The order matters: tile size and map sides are bounded before anything is multiplied or
    // divided by them, and the default origin is set before the properties may replace it.
    bool Read() {
        if (map.orientation != "orthogonal")
            return Fail("orientation \"" + map.orientation + "\" is not orthogonal");
        if (map.tileWidth <= 0 || map.tileWidth != map.tileHeight)
            return Fail("tiles must be square (tilewidth = tileheight, normally " +
                        std::to_string(LEVEL_TILE_PIXELS) + ")");
        if (map.width < 1 || map.width > LEVEL_MAP_SIDE_MAX || map.height < 1 ||
            map.height > LEVEL_MAP_SIDE_MAX)
            return Fail("the map is " + std::to_string(map.width) + " x " + std::to_string(map.height) +
                        " cells; each side must be 1 to " + std::to_string(LEVEL_MAP_SIDE_MAX));
        if (map.tileWidth > LEVEL_TILE_PIXELS_MAX)
            return Fail("tilewidth is " + std::to_string(map.tileWidth) + ", more than " +
                        std::to_string(LEVEL_TILE_PIXELS_MAX));
        level.mapWidth = map.width;
        level.mapHeight = map.height;
        // Whole-number halves: a side of 9 gives 4, the exact middle, while a side of 8 also gives
        // 4, the cell just past the middle. They stay in force when the map has no originX or
        // originY.
        level.originX = map.width / 2;
        level.originY = map.height / 2;
        level.handEdited = map.properties.GetBool("handEdited", false);
        // Cell (0, 0) is the board's centre: it must be a cell of the map, or the board lands off screen.
        return ReadInt("originX", level.originX, 0, map.width - 1) &&
               ReadInt("originY", level.originY, 0, map.height - 1) && ReadKinds() && ReadScoring() &&
               ReadFloors();
    }
};

// Common end of every load: on failure the result holds an error and an otherwise empty level, and
// the error is logged here, so callers need not log it again.
LevelFileResult FromMap(const eng::TiledMapResult& tiled, const std::string& fileName) {
    LevelFileResult result;
    if (!tiled.ok()) {
        // Taken over as it is, unlike the reader's reasons below, which get the file name put in
        // front.
        result.error = tiled.error;
    } else {
        LevelReader reader{tiled.map, result.level, {}};
        if (!reader.Read()) {
            // Drops whatever was filled in before the failure, so no caller sees half a level.
            result.level = LevelDefinition();
            result.error = fileName + ": " + reader.error;
        }
    }
    if (!result.ok()) eng::Log::Error("level", result.error);
    // Set after the reset above, so a failed result still tells which file it came from.
    result.level.path = fileName;
    return result;
}

// All or nothing by its return value: on false, `out` may hold the entries before the bad one and
// must not be used. Empty text is a valid, empty list, so callers that need entries check the size
// themselves.
template <typename T> bool ParseList(const std::string& text, std::vector<T>& out, bool wholeNumbers) {
    out.clear();
    for (const std::string& entry : SplitList(text)) {
        if (entry.empty()) return false;
        // Decimal only: strtod would also take "0x1", "1e0" or "inf" for a whole number.
        const bool decimal =
            entry.find_first_not_of(wholeNumbers ? "+-0123456789" : "+-.0123456789eE") == std::string::npos;
        // This looks at characters only. A text such as "1-2" gets through and is refused below,
        // where strtod stops at the second sign instead of at the end.
        if (!decimal) return false;
        char* end = nullptr;
        const double value = std::strtod(entry.c_str(), &end);
        if (end == entry.c_str() || *end != '\0') return false;
        // Only values the entry type holds: no inf, nan, or numbers a cast would wrap.
        if (!std::isfinite(value) || value < std::numeric_limits<T>::lowest() ||
            value > std::numeric_limits<T>::max())
            return false;
        if (wholeNumbers && value != std::trunc(value)) return false;
        out.push_back(static_cast<T>(value));
    }
    return true;
}

} // namespace

bool LevelFloor::Has(LevelCell cell) const {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Counts the cells of all floors, which is the number of tiles in the level.
int LevelDefinition::CellCount() const {
    int n = 0;
    for (const LevelFloor& f : floors)
        n += static_cast<int>(f.cells.size());
    return n;
}

// A given `assetRoot` is used as it is, without looking whether the file exists. Otherwise the
// roots are tried in order and the first one holding the entry wins, so an earlier root overrides
// a later one.
std::string LevelFilePath(int level, const std::string& assetRoot) {
    const std::string name = "/NewLevel/Level" + std::to_string(level) + ".tmj";
    if (!assetRoot.empty()) return assetRoot + name;
    const std::vector<std::string>& roots = eng::Assets::Roots();
    for (const std::string& root : roots) {
        // Anything there (a directory too) is this level's entry: the loader says what is wrong with it.
        struct stat st;
        if (::stat((root + name).c_str(), &st) == 0) return root + name;
    }
    // Found nowhere: still return a full path, so that the loader can name the file it failed to
    // read. With no roots set, the built-in asset directory stands in.
    return (roots.empty() ? std::string(TT_ASSET_DIR) : roots.front()) + name;
}

LevelFileResult LoadLevelFile(const std::string& path) {
    return FromMap(eng::ReadTiledMap(path), path);
}

LevelFileResult LoadLevelFile(int level, const std::string& assetRoot) {
    return LoadLevelFile(LevelFilePath(level, assetRoot));
}

// Runs the same checks as a load from disk; `fileName` serves messages and the level's path, and
// no file is opened under it here.
LevelFileResult ParseLevelFile(const std::string& jsonText, const std::string& fileName) {
    return FromMap(eng::ParseTiledMap(jsonText, fileName), fileName);
}

// Stricter than reading a number: "2.0" and "1e1" are refused because of their characters, and
// values beyond int's range are refused too.
bool ParseLevelIntList(const std::string& text, std::vector<int>& out) {
    return ParseList(text, out, true);
}

// Also takes fractions and exponents, so "0,2.5,1e1" gives 0, 2.5 and 10.
bool ParseLevelFloatList(const std::string& text, std::vector<float>& out) {
    return ParseList(text, out, false);
}
