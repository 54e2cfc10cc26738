#pragma once
// Full-information solver for one deal: with every tile's kind known, finds taps that clear the board
// with the seven-slot bar and no power-ups, proves that none exist, or gives up at its node budget.
// It plays the board model (no engine objects), so tools can run many deals on many threads.
#include <cstdint>
#include <vector>

#include "board/BoardModel.h"

enum class DealVerdict { Winnable, Unwinnable, GaveUp };

struct DealSolverOptions {
    // Search nodes (taps tried) before giving up. Counting nodes, not time, keeps a seeded game's deal
    // the same on every machine.
    std::int64_t maxNodes = 200000;
};

struct DealSolution {
    DealVerdict verdict = DealVerdict::GaveUp;
    std::vector<int> taps; // tile indices, in tapping order (Winnable only)
    std::int64_t nodes = 0;
};

// Solves the board from where it stands (taps already made count).
DealSolution SolveDeal(const BoardModel& board, const DealSolverOptions& options = {});
DealSolution SolveDeal(const std::vector<BoardTile>& tiles, const DealSolverOptions& options = {});

// Replays taps on the deal by the board's rules; true when they are all legal and clear the board.
bool DealTapsWin(const BoardModel& board, const std::vector<int>& taps);

const char* DealVerdictName(DealVerdict verdict);
