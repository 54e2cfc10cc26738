#pragma once
// Difficulty-driven regeneration: levels the bot finds harder (or easier) than the designed curve allows
// get another layout, drawn from a derived seed, until they fit.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "level_curve.h"
#include "level_rate.h"
#include "level_set.h"

struct TuneOptions {
    RateOptions rate;  // rate.dir is where the levels are written
    int attempts = 12; // variants tried per level off the curve, per round
    int rounds = 2;    // passes: each measures the curve again and redraws what is still off it
    std::FILE* log = nullptr;
};

struct TuneSummary {
    std::vector<LevelRating> ratings; // the final curve
    int redrawn = 0;
    int unchanged = 0;
    std::vector<int> kept; // hand-edited levels, rated as they are
    std::vector<std::string> errors;
};

// Rates, redraws what is off the curve, writes the levels and the variants file.
TuneSummary TuneLevelSet(const TuneOptions& options);

// The designed curve's value at each rated level (TargetWinRate), in the ratings' order.
std::vector<double> TargetCurve(const std::vector<LevelRating>& ratings);
