// Level loader: the input is the JSON text of a level map (Tiled .tmj). A clean refusal is fine; a
// level that loads must be one the board can place on screen.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/LevelFile.h"
#include "engine/log.h"
#include "fuzz/fuzz_check.h"

namespace {

void CheckLoaded(const LevelDefinition& level) {
    FUZZ_CHECK(level.mapWidth >= 1 && level.mapWidth <= LEVEL_MAP_SIDE_MAX);
    FUZZ_CHECK(level.mapHeight >= 1 && level.mapHeight <= LEVEL_MAP_SIDE_MAX);
    FUZZ_CHECK(level.originX >= 0 && level.originX < level.mapWidth);
    FUZZ_CHECK(level.originY >= 0 && level.originY < level.mapHeight);
    FUZZ_CHECK(!level.floors.empty());
    // A floor sits at most a whole map off the centre.
    const float maxX = LEVEL_TILE_SIZE * static_cast<float>(level.mapWidth) * 1.001f;
    const float maxY = LEVEL_TILE_SIZE * static_cast<float>(level.mapHeight) * 1.001f;
    for (const LevelFloor& floor : level.floors) {
        FUZZ_CHECK(std::isfinite(floor.offsetX) && std::fabs(floor.offsetX) <= maxX);
        FUZZ_CHECK(std::isfinite(floor.offsetY) && std::fabs(floor.offsetY) <= maxY);
        for (const LevelCell& cell : floor.cells) {
            FUZZ_CHECK(cell.x + level.originX >= 0 && cell.x + level.originX < level.mapWidth);
            FUZZ_CHECK(level.originY - cell.y >= 0 && level.originY - cell.y < level.mapHeight);
        }
    }
    FUZZ_CHECK(!level.kinds.empty());
    for (std::size_t i = 0; i < level.kinds.size(); ++i) {
        FUZZ_CHECK(level.kinds[i] >= LEVEL_ITEM_TYPE_MIN && level.kinds[i] <= LEVEL_ITEM_TYPE_MAX);
        FUZZ_CHECK(std::count(level.kinds.begin(), level.kinds.end(), level.kinds[i]) == 1);
    }
    const ConfigLevelGame& config = level.configLevelGame;
    FUZZ_CHECK(config.timeA >= 0 && config.timeA <= LEVEL_TIME_A_MAX);
    FUZZ_CHECK(config.listScrore_Stars.size() == 4);
    for (float s : config.listScrore_Stars)
        FUZZ_CHECK(s >= 0 && s <= LEVEL_STAR_SCORE_MAX);
    FUZZ_CHECK(config.listRewards_CoinValue.size() == 4);
    for (int c : config.listRewards_CoinValue)
        FUZZ_CHECK(c >= 0 && c <= LEVEL_COIN_REWARD_MAX);
    for (int x : config.listXReward_Value)
        FUZZ_CHECK(x >= 0 && x <= LEVEL_X_REWARD_MAX);
    for (int p : config.listXReward_Percent)
        FUZZ_CHECK(p >= 0 && p <= 100);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEnabled(false); // a refused map logs a line; thousands a second would drown the run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LevelFileResult result = ParseLevelFile(text, "fuzz.tmj");
    if (result.ok()) {
        CheckLoaded(result.level);
    } else {
        FUZZ_CHECK(result.error.rfind("fuzz.tmj: ", 0) == 0);
        FUZZ_CHECK(result.level.floors.empty() && result.level.kinds.empty());
    }
    return 0;
}
