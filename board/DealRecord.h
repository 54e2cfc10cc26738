#pragma once
// A deal as it was dealt, kept so that the same deal can be dealt again (to watch its winning line, or
// to try it once more). Lives in memory between two play scenes; never saved.
#include <cstdint>
#include <vector>

class GameLevelManager;

struct DealRecord {
    int level = 0;
    std::vector<int> kinds; // the kind (ItemData::itemType) of each record read from the cells
    std::vector<int> line;  // taps that win it from the start (record indices); empty when none is known
};

// The board's deal as dealt: its records' kinds (the first level's guide tiles left out) and the line.
DealRecord RecordDeal(const GameLevelManager& board, int level, const std::vector<int>& line);

// Gives the board's records the kinds of `deal`; false (nothing changed) when it does not fit the cells.
bool RepeatDeal(GameLevelManager& board, const DealRecord& deal);

// The line of a deal dealt without one (fair deals off): the solver's, within `maxNodes`; empty when
// it proves none or gives up.
std::vector<int> SolveRecordedDeal(const GameLevelManager& board, const DealRecord& deal,
                                   std::int64_t maxNodes);
