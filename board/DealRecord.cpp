/*
 * Copies a board's kinds into a record, writes them back and solves them. All of it pairs by
 * index, so the board's records must stand in the same order when a deal is repeated as when it
 * was recorded.
 */
#include "board/DealRecord.h"

#include "board/DealSolver.h"
#include "board/FairDeal.h"
#include "board/GameLevelManager.h"

DealRecord RecordDeal(const GameLevelManager& board, int level, const std::vector<int>& line) {
    DealRecord deal;
    deal.level = level;
    deal.line = line;
    // A record without item data still adds an entry, -1, which keeps later indices aligned.
    for (const ItemTileData& record : board.listItemTileDatas)
        deal.kinds.push_back(record.itemData ? static_cast<int>(record.itemData->itemType) : -1);
    return deal;
}

bool RepeatDeal(GameLevelManager& board, const DealRecord& deal) {
    if (deal.kinds.size() != board.listItemTileDatas.size()) return false;
    // Every kind is looked up before the first write, so a failed lookup leaves the board
    // untouched.
    std::vector<const ItemData*> kinds;
    for (int kind : deal.kinds) {
        const ItemData* data = ItemData::Get(kind);
        if (!data) return false;
        kinds.push_back(data);
    }
    for (std::size_t i = 0; i < kinds.size(); ++i)
        board.listItemTileDatas[i].itemData = kinds[i];
    return true;
}

std::vector<int> SolveRecordedDeal(const GameLevelManager& board, const DealRecord& deal,
                                   std::int64_t maxNodes) {
    std::vector<BoardTile> tiles = DealFromBoard(board);
    // With this check the resize can only cut, never pad with default tiles.
    if (tiles.size() < deal.kinds.size()) return {};
    tiles.resize(deal.kinds.size()); // the first level's guide tiles are not part of the deal
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i].kind = deal.kinds[i];
    DealSolverOptions options;
    options.maxNodes = maxNodes;
    DealSolution s = SolveDeal(tiles, options);
    return s.verdict == DealVerdict::Winnable ? s.taps : std::vector<int>{};
}
