#pragma once
// How hard deals built winnable are beside drawn ones: on the same levels and seeds, the bot's win rate
// on deals built winnable (board/WinnableDeal) and on drawn deals the solver proves winnable. Both play
// the board model with the bot's power-ups, so a construction can be tuned to feel like a drawn deal.
#include <cstdint>
#include <string>
#include <vector>

#include "board/WinnableDeal.h"
#include "level_rate.h"

struct DealHardness {
    int level = 0;
    int deals = 0;
    int proved = 0; // drawn deals the solver proved winnable
    int provedWins = 0;
    int built = 0; // deals built winnable (every deal asked for, unless the construction failed)
    int builtWins = 0;
    int trades = 0;             // kinds the construction traded, over its deals
    double buildSeconds = 0;    // the construction's time, over its deals
    double slowestBuild = 0;    // its longest deal
    std::string error;
};

// One line of text and back (how workers hand results over).
std::string HardnessToLine(const DealHardness& h);
DealHardness HardnessFromLine(int level, const std::string& line);

// options.deals seeds of every `step`-th level of options.from..to (from options.dir).
std::vector<DealHardness> CompareDealHardness(const RateOptions& options, int step,
                                              const WinnableDealOptions& built, std::int64_t solveNodes);
