#pragma once
// Fair deals: a level's deal that the solver proves unwinnable is drawn again, a few times, within a
// node budget small enough that the start of a level never waits visibly. A deal the solver gives up
// on is kept. With the setting off nothing here runs and the deal is the board's first draw.
#include <cstdint>
#include <random>
#include <vector>

#include "board/DealSolver.h"

class GameLevelManager;
struct LevelDefinition;

struct FairDealOptions {
    int maxRedeals = 4;                // draws after the first
    std::int64_t nodesPerDeal = 20000; // solver budget of one draw
};

struct FairDealReport {
    int draws = 0;                          // deals drawn, the first included
    int provenUnwinnable = 0;               // of those, proven unwinnable
    DealVerdict last = DealVerdict::GaveUp; // verdict on the deal that was kept
};

// The board's deal as the solver sees it: floors' offsets from the board's floor transforms.
std::vector<BoardTile> DealFromBoard(const GameLevelManager& board);

// A level's cells with kinds given in reading order (floor by floor, bottom row first).
std::vector<BoardTile> DealFromLevel(const LevelDefinition& level, const std::vector<int>& kinds);

// A deal drawn as the board draws one (random order of the kinds, a pool of triples, one draw per
// cell) from `random`, for tools that deal many levels without a board.
std::vector<int> DrawLevelKinds(const LevelDefinition& level, std::mt19937& random);

// Solves the board's current deal and draws again while it is proven unwinnable.
FairDealReport RedealWhileUnwinnable(GameLevelManager& board, const FairDealOptions& options = {});
