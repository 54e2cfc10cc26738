#pragma once
// Full-information solver for one deal: with every tile's kind known, finds taps that clear the board
// with the seven-slot bar and no power-ups, proves that none exist, or gives up at its node budget.
// It plays its own copy of the board model's rules (no engine objects), so tools can run many deals on
// many threads. Every verdict is exact: "winnable" comes with a line that wins on BoardModel, and
// "unwinnable" means the search went through every order of taps that could matter (the pruning rules in
// DealSolver.cpp only skip taps that some kept tap is at least as good as).
#include <cstdint>
#include <vector>

#include "board/BoardModel.h"

enum class DealVerdict { Winnable, Unwinnable, GaveUp };

// How the solver searches: tap by tap (fastest a node: the game's small budgets), triple by triple (each
// step takes one kind's missing tiles and all that lie over them), or tap by tap for half the budget and
// then by triples (the tools' large budgets: the triple search proves lost deals with far fewer
// positions). All are exact.
enum class DealSearch { Taps, Triples, TapsThenTriples };

struct DealSolverOptions {
    // Search nodes (taps tried) before giving up. Counting nodes, not time, keeps a seeded game's deal
    // the same on every machine.
    std::int64_t maxNodes = 200000;
    DealSearch search = DealSearch::Taps;
};

// Why an unwinnable deal is unwinnable, in short: how much of the board any order of taps clears.
struct DealProof {
    std::int64_t deadPositions = 0; // positions (sets of tiles taken) proved lost
    std::int64_t boundCuts = 0;     // of those, lost at once: no triple can be finished before the bar fills
    int mostCleared = 0;            // the most tiles any order of taps takes from the floors
    std::vector<int> farthest;      // taps that take that many (from where the search started)
};

struct DealSolution {
    DealVerdict verdict = DealVerdict::GaveUp;
    std::vector<int> taps; // tile indices, in tapping order (Winnable only)
    std::int64_t nodes = 0;
    DealProof proof; // filled for Unwinnable (and, as far as it got, for GaveUp)
};

// Solves the board from where it stands (taps already made count).
DealSolution SolveDeal(const BoardModel& board, const DealSolverOptions& options = {});
DealSolution SolveDeal(const std::vector<BoardTile>& tiles, const DealSolverOptions& options = {});

// Replays taps on the deal by the board's rules; true when they are all legal and clear the board.
bool DealTapsWin(const BoardModel& board, const std::vector<int>& taps);

const char* DealVerdictName(DealVerdict verdict);
