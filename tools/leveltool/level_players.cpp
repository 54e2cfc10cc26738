/*
 * Tallies the events of several save files into one map keyed by level and prints it as a table
 * beside the bot's ratings. Counts for the same level add up across save files, and the bot's
 * figures, read from a CSV file, are joined by level number only when printing. A save file that
 * can't be read is noted in the report and the remaining ones are still counted.
 */
#include "level_players.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/AnalyticsEvents.h"
#include "engine/store.h"

namespace {
void Count(PlayerLevelStats& s, const std::string& name) {
    namespace E = AnalyticsEvents;
    if (name == E::LEVEL_START)
        ++s.starts;
    else if (name == E::LEVEL_WIN)
        ++s.wins;
    else if (name == E::LEVEL_LOSE)
        ++s.losses;
    else if (name == E::USE_POWERUP)
        ++s.powerUps;
    else if (name == E::SHOW_INTER)
        ++s.interstitials;
    else if (name == E::REWARDED)
        ++s.videos;
}

// The first usable rating wins if a level is listed twice. Failed ratings and those without deals
// are passed over, so a non-null result has deals to divide by.
const LevelRating* BotFor(const std::vector<LevelRating>& bot, int level) {
    for (const LevelRating& r : bot)
        if (r.level == level && r.error.empty() && r.deals > 0) return &r;
    return nullptr;
}
} // namespace

PlayerReport CollectPlayerReport(const std::vector<std::string>& storePaths) {
    PlayerReport report;
    for (const std::string& path : storePaths) {
        std::error_code ec;
        // Tested before the store is opened, so a missing path never reaches KeyValueStore. With
        // the error_code overload, a failed lookup gives false instead of throwing.
        if (!std::filesystem::is_regular_file(path, ec)) {
            report.errors.push_back(path + ": no such save file");
            continue;
        }
        eng::KeyValueStore store(path);
        if (!store.IsPersistent()) {
            report.errors.push_back(path + ": not a save file that can be read");
            continue;
        }
        ++report.stores;
        for (const eng::StoreEvent& e : store.Events()) {
            ++report.events;
            // The row is already in the events total, which can therefore exceed the sum of the
            // table's columns.
            if (e.level < 1 || e.level > LEVEL_COUNT) continue; // a row from no level in particular
            Count(report.levels[e.level], e.name);
        }
    }
    return report;
}

std::vector<LevelRating> ReadRatingCsv(const std::string& path, std::string* error) {
    std::vector<LevelRating> out;
    std::ifstream in(path);
    if (!in) {
        if (error) *error = path + ": cannot be read";
        return out;
    }
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::string cell;
        std::vector<std::string> cells;
        while (std::getline(ss, cell, ','))
            cells.push_back(cell);
        // Six leading columns are needed; further ones are ignored.
        if (cells.size() < 6) continue;
        LevelRating r;
        // std::stoi throws on text that isn't a number or is out of range. The row is stored only
        // after all six have parsed, so no half-filled rating gets in.
        try {
            r.level = std::stoi(cells[0]);
            r.tiles = std::stoi(cells[1]);
            r.floors = std::stoi(cells[2]);
            r.kinds = std::stoi(cells[3]);
            r.deals = std::stoi(cells[4]);
            r.wins = std::stoi(cells[5]);
        } catch (const std::exception&) {
            continue; // a damaged line is skipped, the rest still counts
        }
        out.push_back(r);
    }
    if (out.empty() && error) *error = path + ": no ratings in it";
    return out;
}

void PrintPlayerReport(std::FILE* out, const PlayerReport& report, const std::vector<LevelRating>& bot) {
    std::fprintf(out, "%6s %7s %6s %7s %7s %7s %9s %14s %7s\n", "level", "starts", "wins", "losses", "win %",
                 "bot %", "power-ups", "interstitials", "videos");
    int wins = 0, finished = 0, botDeals = 0, botWins = 0;
    for (const auto& [level, s] : report.levels) {
        const LevelRating* b = BotFor(bot, level);
        // The dash stays when no game was finished, where WinRate gives -1, or when the bot has no
        // usable rating.
        char rate[16] = "-", botRate[16] = "-";
        if (s.WinRate() >= 0) std::snprintf(rate, sizeof rate, "%.1f", 100 * s.WinRate());
        if (b) std::snprintf(botRate, sizeof botRate, "%.1f", 100 * b->WinRate());
        std::fprintf(out, "%6d %7d %6d %7d %7s %7s %9d %14d %7d\n", level, s.starts, s.wins, s.losses, rate,
                     botRate, s.powerUps, s.interstitials, s.videos);
        wins += s.wins;
        finished += s.wins + s.losses;
        // The bot's total takes in just the levels where players finished a game, so both summary
        // rates cover comparable ground. It is weighted by deals: 9 wins of 10 on one level and 10
        // of 20 on another give 19 of 30, or 63.3 %.
        if (b && s.wins + s.losses > 0) {
            botDeals += b->deals;
            botWins += b->wins;
        }
    }
    std::fprintf(out, "report: %d save files, %d events, %zu levels played", report.stores, report.events,
                 report.levels.size());
    if (finished > 0)
        std::fprintf(out, "; players won %.1f %% of %d finished games", 100.0 * wins / finished, finished);
    if (botDeals > 0) std::fprintf(out, " (the bot %.1f %% on the same levels)", 100.0 * botWins / botDeals);
    std::fprintf(out, "\n");
}
