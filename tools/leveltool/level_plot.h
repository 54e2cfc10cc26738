#pragma once
// The difficulty curve as a picture: bot win rate against level number.
#include <string>
#include <vector>

#include "level_rate.h"

// Draws win rate (0–100 %) over level with axes, grid, labels, milestones marked and a moving average,
// and saves it as PNG. False (with the reason in `error`) when it cannot be written.
bool WriteRatingPlot(const std::string& path, const std::vector<LevelRating>& ratings, std::string* error);
