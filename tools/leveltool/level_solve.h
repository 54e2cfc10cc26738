#pragma once
// How often a level's deals can be won at all: seeded deals drawn as the board draws them, each solved
// with full information (no bot, no engine).
#include <cstdint>
#include <cstdio>

#include "board/DealSolver.h"
#include "board/LevelFile.h"
#include "play/LevelBotGame.h"

struct LevelSolveCount {
    int deals = 0;
    int winnable = 0;
    int unwinnable = 0;
    int gaveUp = 0;
    double WinnableShare() const { return deals > 0 ? static_cast<double>(winnable) / deals : 0.0; }
};

// Solves `deals` deals of `def` (seeds from `seed`) at `nodes` solver nodes a deal.
LevelSolveCount SolveLevelDeals(const LevelDefinition& def, int deals, std::uint32_t seed,
                                std::int64_t nodes);

// Prints the solver's answer on one dealt level for a designer: the winning line tap by tap (tile, floor,
// cell, kind), or that no order of taps wins (the search was exhaustive), or that it gave up.
void PrintLevelSolution(std::FILE* out, const LevelDeal& deal, const DealSolution& solution);
