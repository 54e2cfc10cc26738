#pragma once
// The difficulty curve as a picture: bot win rate against level number.
#include <string>
#include <vector>

#include "level_rate.h"

// Draws win rate (0–100 %) over level with axes, grid, labels, milestones marked and a moving average,
// and saves it as PNG. False (with the reason in `error`) when it cannot be written.
// `players` (level, win rate) adds the players' own rates as large dots over the bot's curve.
struct PlayerPoint {
    int level;
    double winRate;
};
bool WriteRatingPlot(const std::string& path, const std::vector<LevelRating>& ratings, std::string* error,
                     const std::vector<PlayerPoint>* players = nullptr);
