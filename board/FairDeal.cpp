/*
 * Turns a board or a level file into the plain tile list the solver reads, and settles which deal
 * a board keeps. A board deal is solved first and drawn again only while the solver proves it
 * lost; without a proven win, a deal is built backwards from the level's kinds instead. Tiles keep
 * the order of the board's records throughout, so a tap number in a winning line is also a record
 * index. The board variants draw from the engine's shared random source, the level variants from
 * the generator passed in.
 */
#include "board/FairDeal.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "board/GameLevelManager.h"
#include "board/LevelFile.h"
#include "board/WinnableDeal.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"

// Pushes exactly one tile per record, even for a record on a missing floor (offset 0) or without
// itemData (kind 0); skipping one would shift the indices that winning lines refer to.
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

// One running index crosses all floors, so kinds[i] belongs to the i-th cell of the whole level;
// cells beyond the end of `kinds` get kind 0.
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

// Returns nothing when the level lists no kinds or its cell count is not a multiple of three. With
// 12 cells and kinds shuffled to B, C, A the triples are B, C, A, B.
std::vector<int> DrawLevelTriples(const LevelDefinition& level, std::mt19937& random) {
    const int n = level.CellCount();
    std::vector<int> triples;
    if (level.kinds.empty() || n % 3 != 0) return triples;
    std::vector<int> order = level.kinds;
    std::shuffle(order.begin(), order.end(), random);
    for (int t = 0; t < n / 3; ++t)
        triples.push_back(order[static_cast<std::size_t>(t) % order.size()]);
    return triples;
}

std::vector<int> DrawLevelKinds(const LevelDefinition& level, std::mt19937& random) {
    std::vector<int> pool;
    for (int kind : DrawLevelTriples(level, random))
        pool.insert(pool.end(), 3, kind);
    std::shuffle(pool.begin(), pool.end(), random);
    return pool;
}

FairDealReport RedealWhileUnwinnable(GameLevelManager& board, const FairDealOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    FairDealReport report;
    DealSolverOptions solver;
    solver.maxNodes = options.nodesPerDeal;
    // Only a proven loss leads to another draw; GaveUp ends the loop at once. With maxRedeals at
    // 4, the fifth lost draw makes draws 5, which is above 4, so at most five deals are solved.
    for (;;) {
        ++report.draws;
        DealSolution s = SolveDeal(DealFromBoard(board), solver);
        report.last = s.verdict;
        report.line = std::move(s.taps);
        if (report.last != DealVerdict::Unwinnable) break;
        ++report.provenUnwinnable;
        if (report.draws > options.maxRedeals) break;
        board.DrawDeal();
    }
    // Should the builder return no line, the records keep the last draw, `built` stays false and
    // the line is empty.
    if (report.last != DealVerdict::Winnable) {
        report.line = BuildWinnableBoardDeal(board);
        report.built = !report.line.empty();
    }
    report.micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (report.provenUnwinnable > 0 || report.built)
        eng::Log::Info("board", "fair deals: " + std::to_string(report.provenUnwinnable) +
                                    " unwinnable deal(s) drawn again; the last draw was " +
                                    DealVerdictName(report.last) +
                                    (report.built ? "; kept a deal built winnable" : ""));
    return report;
}

std::vector<int> BuildWinnableBoardDeal(GameLevelManager& board) {
    const BoardDraw draw = [](int n) { return eng::Random::Range(0, n); };
    std::vector<const ItemData*> copy = board.listItemDataOnMaps;
    std::vector<int> order;
    while (!copy.empty()) {
        const int r = draw(static_cast<int>(copy.size()));
        // A null kind uses up a random draw but is left out of the order, so `order` can be empty
        // even when the level's list is not.
        if (copy[static_cast<std::size_t>(r)]) order.push_back(static_cast<int>(copy[r]->itemType));
        copy.erase(copy.begin() + r);
    }
    const int n = static_cast<int>(board.listItemTileDatas.size());
    if (order.empty() || n % 3 != 0) return {};
    std::vector<int> triples;
    for (int t = 0; t < n / 3; ++t)
        triples.push_back(order[static_cast<std::size_t>(t) % order.size()]);
    // The triples in a random order, so the kinds dealt first in the line are not always the same.
    for (int i = static_cast<int>(triples.size()) - 1; i > 0; --i)
        std::swap(triples[static_cast<std::size_t>(i)], triples[static_cast<std::size_t>(draw(i + 1))]);
    const WinnableDeal deal = BuildWinnableDeal(BoardModel(DealFromBoard(board)), triples, draw);
    // Records are written only below this point, so a failed build leaves the current deal as it
    // was.
    if (deal.line.empty()) return {};
    for (std::size_t i = 0; i < board.listItemTileDatas.size(); ++i)
        board.listItemTileDatas[i].itemData = ItemData::Get(deal.kinds[i]);
    return deal.line;
}
