#pragma once
// What players did, from the analytics rows their games wrote into their own save files
// (tiletrio --analytics): per level, starts, wins, losses, power-ups used and adverts shown, beside
// the bot's win rate for the same level.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "level_rate.h"

struct PlayerLevelStats {
    int starts = 0, wins = 0, losses = 0, powerUps = 0, interstitials = 0, videos = 0;
    // Wins over finished games; -1 when none finished.
    double WinRate() const { return wins + losses > 0 ? static_cast<double>(wins) / (wins + losses) : -1; }
};

struct PlayerReport {
    std::map<int, PlayerLevelStats> levels;
    int stores = 0;
    int events = 0;
    std::vector<std::string> errors; // stores that could not be read
};

// Reads every store's event table (a missing file is an error, never created).
PlayerReport CollectPlayerReport(const std::vector<std::string>& storePaths);

// The bot's ratings from a `rate --csv` file; empty (with the reason in `error`) when unreadable.
std::vector<LevelRating> ReadRatingCsv(const std::string& path, std::string* error);

// One line per level played, then a summary; `bot` may be empty.
void PrintPlayerReport(std::FILE* out, const PlayerReport& report, const std::vector<LevelRating>& bot);
