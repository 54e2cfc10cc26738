#pragma once
// The day's deal: the day's level (state/DailyChallenge) dealt from the day's seed and proved winnable
// as a level start's fair deal is (the solver within the fair deals' budget, drawn again while proven
// unwinnable, else built winnable). Every draw is our own integer arithmetic, so a date deals the same
// on every machine, and the deal comes with its winning line.
#include <cstdint>
#include <string>
#include <vector>

#include "board/DealRecord.h"

struct LevelDefinition;

struct DailyDeal {
    int day = 0;
    DealRecord deal;    // the level, the kinds in the board's record order, the winning line
    int draws = 0;      // deals drawn, the first included
    bool built = false; // no draw was proved winnable within the budget: the deal was built winnable
    std::string error;  // the level could not be loaded (then the deal is empty)
};

DailyDeal DealOfDay(int day);
// The same on a level already loaded (tests, tools).
DailyDeal DealOfDay(int day, const LevelDefinition& level);

// FNV-1a of the kinds: a short fingerprint that pins a day's deal in tests.
std::uint64_t DealHash(const std::vector<int>& kinds);
