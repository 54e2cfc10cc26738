/*
 * Turns ratings into a terminal table, a summary, a CSV file and smoothed win rates. The printing
 * functions look at the ratings themselves, not at the run's options, to decide whether own-draw
 * and solver figures are shown. Levels with an error stay visible in the table and the CSV but are
 * left out of the win-rate totals and the averages. The milestone and breather tests serve both
 * the table's marks and the smoothing, so a change to them affects both.
 */
#include "level_report.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "level_curve.h"

bool IsMilestoneLevel(int level) {
    // The first milestone is 10.
    return level > 5 && level % 10 == 0;
}
bool IsBreatherLevel(int level) {
    // The lower limit matters here: level 1 also leaves a remainder of 1 but must not count, so
    // the first breather is 11.
    return level > 5 && level % 10 == 1;
}

namespace {
bool AnyDrawn(const std::vector<LevelRating>& ratings) {
    for (const LevelRating& r : ratings)
        if (r.drawnDeals > 0) return true;
    return false;
}
bool AnySolved(const std::vector<LevelRating>& ratings) {
    for (const LevelRating& r : ratings)
        if (r.winnable + r.gaveUp > 0) return true;
    return false;
}
// Judges the whole list by its first rating; an empty list is named as fair deals on.
const char* DealsName(const std::vector<LevelRating>& ratings) {
    return !ratings.empty() && !ratings.front().fairDeals ? "the level's own draw (fair deals off)"
                                                          : "the deals players get (fair deals on)";
}
} // namespace

void PrintRatingTable(std::FILE* out, const std::vector<LevelRating>& ratings) {
    const bool drawn = AnyDrawn(ratings);
    std::fprintf(out, "win rate: the bot on %s%s\n", DealsName(ratings),
                 drawn ? "; own draw: on the level's own draw of the same seeds" : "");
    // The column widths must match those of the rows below, where a percentage takes 8 characters
    // plus the sign to fill a column of 9.
    std::fprintf(out, "%6s %6s %6s %6s %9s %9s %9s %8s %10s\n", "level", "tiles", "floors", "kinds",
                 "win rate", drawn ? "own draw" : "", "winnable", "gave up", "mean moves");
    for (const LevelRating& r : ratings) {
        if (!r.error.empty()) {
            std::fprintf(out, "%6d  error: %s\n", r.level, r.error.c_str());
            continue;
        }
        // Stays empty for a level without own-draw games, and the padded %9s then keeps the later
        // columns in line.
        char own[16] = "";
        if (r.drawnDeals > 0) std::snprintf(own, sizeof own, "%.0f%%", 100 * r.DrawnWinRate());
        std::fprintf(out, "%6d %6d %6d %6d %8.0f%% %9s %8.0f%% %8d %10.1f%s\n", r.level, r.tiles, r.floors,
                     r.kinds, 100 * r.WinRate(), own, 100 * r.WinnableShare(), r.gaveUp, r.meanMoves,
                     IsMilestoneLevel(r.level)  ? "  milestone"
                     : IsBreatherLevel(r.level) ? "  breather"
                                                : "");
    }
}

void PrintRatingSummary(std::FILE* out, const std::vector<LevelRating>& ratings, double wallSeconds,
                        int jobs) {
    struct Band {
        long wins = 0, deals = 0, drawnWins = 0, drawnDeals = 0;
    };
    // A std::map keeps the bands in ascending order for printing, and a band with no rated level
    // gets no entry.
    std::map<int, Band> bands; // first level of the band -> its games
    long wins = 0, deals = 0, drawnWins = 0, drawnDeals = 0;
    int errors = 0;
    std::vector<int> offBand, lowWinnable;
    for (const LevelRating& r : ratings) {
        if (!r.error.empty()) {
            ++errors;
            continue;
        }
        // Subtracting 1 first puts level 100 in the band starting at 1 (99 / 100 * 100 + 1) and
        // level 101 in the one starting at 101.
        Band& band = bands[(r.level - 1) / 100 * 100 + 1];
        band.wins += r.wins;
        band.deals += r.deals;
        band.drawnWins += r.drawnWins;
        band.drawnDeals += r.drawnDeals;
        wins += r.wins;
        deals += r.deals;
        drawnWins += r.drawnWins;
        drawnDeals += r.drawnDeals;
        const WinBand b = BandForLevel(r.level, TargetWinRate(r.level), r.deals);
        // The small tolerance keeps a rate that lies exactly on a limit from being listed because
        // of floating-point rounding.
        if (r.deals > 0 && (r.WinRate() < b.low - 1e-9 || r.WinRate() > b.high + 1e-9))
            offBand.push_back(r.level);
        // Tests for less than half in whole numbers: 9 of 20 is listed (18 < 20), 10 of 20 is not.
        // Deals the solver gave up on count against the level.
        if (r.winnable + r.gaveUp > 0 && 2 * r.winnable < r.deals) lowWinnable.push_back(r.level);
    }
    // Also guards the division by drawnDeals in the overall line.
    const bool drawn = drawnDeals > 0;
    std::fprintf(out, "\nwin rate by band of 100 levels, on %s%s:\n", DealsName(ratings),
                 drawn ? " (on the level's own draw beside it)" : "");
    for (const auto& [first, b] : bands) {
        std::fprintf(out, "  %4d-%-4d %5.1f%%  (%ld of %ld games)", first, first + 99,
                     b.deals ? 100.0 * b.wins / b.deals : 0.0, b.wins, b.deals);
        if (b.drawnDeals > 0)
            std::fprintf(out, "   own draw %5.1f%% (%ld of %ld)", 100.0 * b.drawnWins / b.drawnDeals,
                         b.drawnWins, b.drawnDeals);
        std::fprintf(out, "\n");
    }
    // The level count includes levels that could not be rated, while the games come from rated
    // ones alone.
    std::fprintf(out, "overall: %.1f%% (%ld of %ld games, %zu levels", deals ? 100.0 * wins / deals : 0.0,
                 wins, deals, ratings.size());
    if (drawn) std::fprintf(out, "; own draw %.1f%%", 100.0 * drawnWins / drawnDeals);
    long winnable = 0, gaveUp = 0;
    for (const LevelRating& r : ratings) {
        winnable += r.winnable;
        gaveUp += r.gaveUp;
    }
    if (AnySolved(ratings))
        std::fprintf(out, "; of the levels' own draws winnable %.1f%%, solver gave up on %.1f%% (%ld deals)",
                     deals ? 100.0 * winnable / deals : 0.0, deals ? 100.0 * gaveUp / deals : 0.0, gaveUp);
    if (errors) std::fprintf(out, ", %d could not be rated", errors);
    std::fprintf(out, ")\n");
    auto list = [&](const char* what, const std::vector<int>& levels) {
        std::fprintf(out, "%s: %zu", what, levels.size());
        // Prints at most 40 numbers after the full count. The first one brings the opening
        // bracket, so an empty list ends after "0".
        for (std::size_t i = 0; i < levels.size() && i < 40; ++i)
            std::fprintf(out, "%s%d", i ? " " : " (", levels[i]);
        std::fprintf(out, "%s\n", levels.empty() ? "" : levels.size() > 40 ? " ...)" : ")");
    };
    list("levels outside their band", offBand);
    if (AnySolved(ratings)) list("levels below half winnable on their own draw", lowWinnable);
    // Holds pointers into `ratings`, so sorting by time copies no ratings and leaves the caller's
    // order alone.
    std::vector<const LevelRating*> slow;
    for (const LevelRating& r : ratings)
        if (r.error.empty()) slow.push_back(&r);
    std::sort(slow.begin(), slow.end(),
              [](const LevelRating* a, const LevelRating* b) { return a->cpuSeconds > b->cpuSeconds; });
    // Shrinks only; an unconditional resize would pad a short list with null pointers, which the
    // loop below would dereference.
    if (slow.size() > 5) slow.resize(5);
    std::fprintf(out, "slowest levels:");
    for (const LevelRating* r : slow)
        std::fprintf(out, " %d (%.2f s)", r->level, r->cpuSeconds);
    std::fprintf(out, "\nwall time %.1f s with %d job%s\n", wallSeconds, jobs, jobs == 1 ? "" : "s");
}

bool WriteRatingCsv(const std::string& path, const std::vector<LevelRating>& ratings) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    // The header and the row format both have 17 columns and must change together.
    std::fprintf(f,
                 "level,tiles,floors,kinds,deals,wins,win_rate,mean_moves,seconds,error,winnable,"
                 "winnable_share,solver_gave_up,fair_deals,own_draw_deals,own_draw_wins,own_draw_win_rate\n");
    for (const LevelRating& r : ratings) {
        std::string error = r.error;
        // A comma in the message would shift the columns after it.
        std::replace(error.begin(), error.end(), ',', ';');
        std::fprintf(f, "%d,%d,%d,%d,%d,%d,%.4f,%.2f,%.3f,%s,%d,%.4f,%d,%s,%d,%d,%.4f\n", r.level, r.tiles,
                     r.floors, r.kinds, r.deals, r.wins, r.WinRate(), r.meanMoves, r.cpuSeconds,
                     error.c_str(), r.winnable, r.WinnableShare(), r.gaveUp, r.fairDeals ? "on" : "off",
                     r.drawnDeals, r.drawnWins, r.DrawnWinRate());
    }
    // Buffered text may reach the disk only now, so a late write error shows up in the result of
    // fclose.
    return std::fclose(f) == 0;
}

void PrintProgress(std::FILE* out, int done, int total, double elapsedSeconds) {
    constexpr int kWidth = 40;
    // With 30 of 120 levels done after 15 s, this gives 10 marks, and the estimate below is 15 *
    // 90 / 30 = 45 s. A total of 0 shows a full bar.
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(kWidth, '.');
    const double eta = done > 0 ? elapsedSeconds * (total - done) / done : 0;
    std::fprintf(out, "\r[%s] %d/%d levels  %.0f s, about %.0f s left ", bar.c_str(), done, total,
                 elapsedSeconds, eta);
    if (done == total) std::fprintf(out, "\n");
    // Without a newline the text could sit in the buffer, so it is flushed to keep the bar moving.
    std::fflush(out);
}

std::vector<double> MovingAverageWinRate(const std::vector<LevelRating>& ratings, int radius) {
    std::vector<double> mean(ratings.size(), 0.0);
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        double sum = 0;
        int n = 0;
        for (int d = -radius; d <= radius; ++d) {
            // Signed, because i + d goes below zero at the start of the list. The window is simply
            // shorter at both ends: with radius 10 the first level averages at most 11 entries.
            const long j = static_cast<long>(i) + d;
            if (j < 0 || j >= static_cast<long>(ratings.size())) continue;
            const LevelRating& r = ratings[static_cast<std::size_t>(j)];
            if (!r.error.empty() || r.deals == 0) continue;
            // A milestone or breather still counts in its own mean. With radius 2, level 12
            // averages 12, 13 and 14, while level 10 averages 8, 9, 10 and 12.
            if (d != 0 && (IsMilestoneLevel(r.level) || IsBreatherLevel(r.level))) continue;
            sum += r.WinRate();
            ++n;
        }
        // 0 when nothing in the window could be counted.
        mean[i] = n > 0 ? sum / n : 0.0;
    }
    return mean;
}
