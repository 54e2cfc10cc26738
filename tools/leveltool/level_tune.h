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
    // A level's own draw must be winnable this often, on the deals check --solve judges it by (a margin
    // over check's half); 0 leaves it out.
    double minWinnable = 0.6;
    std::FILE* log = nullptr;
};

struct TuneSummary {
    std::vector<LevelRating> ratings; // the final curve
    int redrawn = 0;
    int unchanged = 0;
    std::vector<int> kept;          // hand-edited levels, rated as they are
    std::map<int, double> winnable; // the final levels' share of winnable own draws (with minWinnable)
    std::vector<std::string> errors;
};

// Rates, redraws what is off the curve (or too seldom winnable on its own draw), writes the levels and the
// variants file. Levels start from the variants file's layouts.
TuneSummary TuneLevelSet(const TuneOptions& options);

// The designed curve's value at each rated level (TargetWinRate), in the ratings' order.
std::vector<double> TargetCurve(const std::vector<LevelRating>& ratings);

// Deals and solver budget of the winnable share: check --solve's.
constexpr int TUNE_WINNABLE_DEALS = 20;
constexpr std::int64_t TUNE_WINNABLE_NODES = 200000;
// A level's share of winnable own draws, as check --solve counts it.
double WinnableShareForCheck(const LevelDefinition& def);
