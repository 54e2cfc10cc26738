#include "board/FairDeal.h"

#include <algorithm>
#include <string>

#include "board/GameLevelManager.h"
#include "board/LevelFile.h"
#include "engine/log.h"
#include "engine/transform.h"

std::vector<BoardTile> DealFromBoard(const GameLevelManager& board) {
    std::vector<BoardTile> tiles;
    tiles.reserve(board.listItemTileDatas.size());
    for (const ItemTileData& record : board.listItemTileDatas) {
        BoardTile t;
        t.floor = record.floorIndex;
        float ox = 0, oy = 0;
        if (record.floorIndex >= 0 && record.floorIndex < static_cast<int>(board.listFloors.size()) &&
            board.listFloors[record.floorIndex]) {
            const eng::Vec3 p = board.listFloors[record.floorIndex]->localPosition();
            ox = p.x;
            oy = p.y;
        }
        t.x = LEVEL_TILE_SIZE * static_cast<float>(record.posTile.x) + ox;
        t.y = LEVEL_TILE_SIZE * static_cast<float>(record.posTile.y) + oy;
        t.kind = record.itemData ? static_cast<int>(record.itemData->itemType) : 0;
        tiles.push_back(t);
    }
    return tiles;
}

std::vector<BoardTile> DealFromLevel(const LevelDefinition& level, const std::vector<int>& kinds) {
    std::vector<BoardTile> tiles;
    std::size_t i = 0;
    for (std::size_t f = 0; f < level.floors.size(); ++f)
        for (const LevelCell& c : level.floors[f].cells) {
            BoardTile t;
            t.floor = static_cast<int>(f);
            t.x = level.floors[f].WorldX(c);
            t.y = level.floors[f].WorldY(c);
            t.kind = i < kinds.size() ? kinds[i] : 0;
            ++i;
            tiles.push_back(t);
        }
    return tiles;
}

std::vector<int> DrawLevelKinds(const LevelDefinition& level, std::mt19937& random) {
    const int n = level.CellCount();
    std::vector<int> out;
    if (level.kinds.empty() || n % 3 != 0) return out;
    std::vector<int> order = level.kinds;
    std::shuffle(order.begin(), order.end(), random);
    std::vector<int> pool;
    for (int t = 0; t < n / 3; ++t)
        pool.insert(pool.end(), 3, order[static_cast<std::size_t>(t) % order.size()]);
    std::shuffle(pool.begin(), pool.end(), random);
    return pool;
}

FairDealReport RedealWhileUnwinnable(GameLevelManager& board, const FairDealOptions& options) {
    FairDealReport report;
    DealSolverOptions solver;
    solver.maxNodes = options.nodesPerDeal;
    for (;;) {
        ++report.draws;
        report.last = SolveDeal(DealFromBoard(board), solver).verdict;
        if (report.last != DealVerdict::Unwinnable) break;
        ++report.provenUnwinnable;
        if (report.draws > options.maxRedeals) break;
        board.DrawDeal();
    }
    if (report.provenUnwinnable > 0)
        eng::Log::Info("board", "fair deals: " + std::to_string(report.provenUnwinnable) +
                                    " unwinnable deal(s) drawn again; kept a deal that is " +
                                    DealVerdictName(report.last));
    return report;
}
