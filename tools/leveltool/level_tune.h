#pragma once
// Difficulty-driven regeneration: levels the bot finds far harder (or easier) than the smooth curve of
// their neighbours get another layout, drawn from a derived seed, until they fit.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

// The band a level's win rate should lie in, given the smooth curve's value there.
struct WinBand {
    double low = 0;
    double high = 1;
};
WinBand BandForLevel(int level, double curve, int deals);

// The smooth target: a wide moving average of ordinary levels, never rising with level.
std::vector<double> TargetCurve(const std::vector<LevelRating>& ratings);
