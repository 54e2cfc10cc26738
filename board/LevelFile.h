#pragma once
// Level files: Tiled JSON maps under assets/NewLevel/, one tile layer per floor (see docs/level-format.md).
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "state/Config.h"
#include "state/ConfigLevelGame.h"

// Tiled pixels per tile in level maps: one pixel is 0.01 world units.
constexpr int LEVEL_TILE_PIXELS = 120;
// Tile kinds (Config.ITEM_TYPE) a level may list.
constexpr int LEVEL_ITEM_TYPE_MIN = 1;
constexpr int LEVEL_ITEM_TYPE_MAX = 20;
// Limits on what a level file may say (anything beyond is refused with the field).
constexpr int LEVEL_MAP_SIDE_MAX = 100;        // cells per map side
constexpr int LEVEL_TILE_PIXELS_MAX = 1024;    // tilewidth
constexpr int LEVEL_FLOORS_MAX = 20;           // tile layers (the generated levels have at most 8)
constexpr int LEVEL_TILES_MAX = 600;           // painted cells of all floors (generated: at most 210)
constexpr double LEVEL_TIME_A_MAX = 3600;      // timeA, seconds
constexpr double LEVEL_STAR_SCORE_MAX = 10000; // listScrore_Stars entries
constexpr int LEVEL_COIN_REWARD_MAX = 100000;  // listRewards_CoinValue entries
constexpr int LEVEL_X_REWARD_MAX = 100;        // listXReward_Value entries
// Number of levels the game ships.
constexpr int LEVEL_COUNT = Config::LEVEL_COUNT;

// A painted cell in the board's coordinates: x to the right, y upwards, (0, 0) at the map's origin.
struct LevelCell {
    int x = 0;
    int y = 0;
    bool operator==(const LevelCell& o) const { return x == o.x && y == o.y; }
};

// One floor: its painted cells in reading order (bottom row first, each row left to right).
struct LevelFloor {
    std::string name;
    float offsetX = 0; // world units, rightwards
    float offsetY = 0; // world units, upwards
    std::vector<LevelCell> cells;

    bool Has(LevelCell cell) const;
    // Centre of a cell in the board's world space, the floor's offset included (world units).
    float WorldX(LevelCell cell) const { return LEVEL_TILE_SIZE * static_cast<float>(cell.x) + offsetX; }
    float WorldY(LevelCell cell) const { return LEVEL_TILE_SIZE * static_cast<float>(cell.y) + offsetY; }
};

struct LevelDefinition {
    std::string path;
    std::vector<LevelFloor> floors; // bottom floor first
    std::vector<int> kinds;         // listItemDataOnMaps: item types, each once
    ConfigLevelGame configLevelGame;
    bool handEdited = false;
    int originX = 0; // Tiled column of cell x = 0
    int originY = 0; // Tiled row of cell y = 0
    int mapWidth = 0;
    int mapHeight = 0;

    // Painted cells over all floors.
    int CellCount() const;
};

struct LevelFileResult {
    LevelDefinition level;
    std::string error; // "<file>: <reason>" when the file is unusable
    bool ok() const { return error.empty(); }
};

// File of a level: <assetRoot>/NewLevel/Level<level>.tmj. Without a root, the asset roots are searched
// in order ($TILETRIO_ASSETS first, see eng::Assets::Roots) and the first that has the file wins; when
// none has it, the path under the first root (so the error names where it was looked for).
std::string LevelFilePath(int level, const std::string& assetRoot = "");

// Reads and validates a level map; on failure logs the error and returns it with an empty level.
LevelFileResult LoadLevelFile(const std::string& path);

// Loads level `level` (1-based) from the asset root.
LevelFileResult LoadLevelFile(int level, const std::string& assetRoot = "");

// Parses map JSON text as a level; `fileName` names it in errors.
LevelFileResult ParseLevelFile(const std::string& jsonText, const std::string& fileName);

// Splits "1,4,7" or "[1, 4, 7]" into integers; false on any entry that is not one.
bool ParseLevelIntList(const std::string& text, std::vector<int>& out);
// The same for decimal numbers.
bool ParseLevelFloatList(const std::string& text, std::vector<float>& out);
