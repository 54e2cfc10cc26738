#pragma once
// How often a level's deals can be won at all: seeded deals drawn as the board draws them, each solved
// with full information (no bot, no engine).
#include <cstdint>

#include "board/LevelFile.h"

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
