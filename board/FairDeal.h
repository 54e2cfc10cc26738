#pragma once
// Fair deals: a level's deal that the solver proves unwinnable is drawn again, a few times, within a
// node budget small enough that the start of a level never waits visibly. When no draw is proven
// winnable (the solver gave up, or every draw was unwinnable), the deal is built winnable instead
// (board/WinnableDeal), so every deal kept comes with a winning line. With the setting off nothing here
// runs and the deal is the board's first draw.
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
    DealVerdict last = DealVerdict::GaveUp; // the solver's verdict on the last draw
    bool built = false;                     // the deal kept was built winnable, not drawn
    std::vector<int> line;                  // taps that win the deal kept (record indices)
    double micros = 0;                      // wall time of the decision: solves, draws, the built deal
};

// The board's deal as the solver sees it: floors' offsets from the board's floor transforms.
std::vector<BoardTile> DealFromBoard(const GameLevelManager& board);

// A level's cells with kinds given in reading order (floor by floor, bottom row first).
std::vector<BoardTile> DealFromLevel(const LevelDefinition& level, const std::vector<int>& kinds);

// A deal drawn as the board draws one (random order of the kinds, a pool of triples, one draw per
// cell) from `random`, for tools that deal many levels without a board.
std::vector<int> DrawLevelKinds(const LevelDefinition& level, std::mt19937& random);
// The same draw's triples before they are dealt: one kind per triple, the random order of the kinds in
// turn.
std::vector<int> DrawLevelTriples(const LevelDefinition& level, std::mt19937& random);

// Solves the board's current deal and draws again while it is proven unwinnable; builds a winnable deal
// when no draw was proven winnable.
FairDealReport RedealWhileUnwinnable(GameLevelManager& board, const FairDealOptions& options = {});

// Gives the board's records a deal built winnable from the level's kinds in triples, drawn as the board
// draws them (a random order of the kinds, a triple each in turn); returns its winning line.
std::vector<int> BuildWinnableBoardDeal(GameLevelManager& board);
