#include "level_report.h"

#include <algorithm>
#include <cstdio>
#include <map>

bool IsMilestoneLevel(int level) {
    return level > 5 && level % 10 == 0;
}
bool IsBreatherLevel(int level) {
    return level > 5 && level % 10 == 1;
}

void PrintRatingTable(std::FILE* out, const std::vector<LevelRating>& ratings) {
    std::fprintf(out, "%6s %6s %6s %6s %9s %9s %10s\n", "level", "tiles", "floors", "kinds", "win rate",
                 "winnable", "mean moves");
    for (const LevelRating& r : ratings) {
        if (!r.error.empty()) {
            std::fprintf(out, "%6d  error: %s\n", r.level, r.error.c_str());
            continue;
        }
        std::fprintf(out, "%6d %6d %6d %6d %8.0f%% %8.0f%% %10.1f%s\n", r.level, r.tiles, r.floors, r.kinds,
                     100 * r.WinRate(), 100 * r.WinnableShare(), r.meanMoves,
                     IsMilestoneLevel(r.level)  ? "  milestone"
                     : IsBreatherLevel(r.level) ? "  breather"
                                                : "");
    }
}

void PrintRatingSummary(std::FILE* out, const std::vector<LevelRating>& ratings, double wallSeconds,
                        int jobs) {
    std::map<int, std::pair<long, long>> bands; // first level of the band -> wins, deals
    long wins = 0, deals = 0;
    int errors = 0;
    for (const LevelRating& r : ratings) {
        if (!r.error.empty()) {
            ++errors;
            continue;
        }
        auto& band = bands[(r.level - 1) / 100 * 100 + 1];
        band.first += r.wins;
        band.second += r.deals;
        wins += r.wins;
        deals += r.deals;
    }
    std::fprintf(out, "\nwin rate by band of 100 levels:\n");
    for (const auto& [first, wd] : bands)
        std::fprintf(out, "  %4d-%-4d %5.1f%%  (%ld of %ld games)\n", first, first + 99,
                     wd.second ? 100.0 * wd.first / wd.second : 0.0, wd.first, wd.second);
    std::fprintf(out, "overall: %.1f%% (%ld of %ld games, %zu levels", deals ? 100.0 * wins / deals : 0.0,
                 wins, deals, ratings.size());
    long winnable = 0, gaveUp = 0;
    for (const LevelRating& r : ratings) {
        winnable += r.winnable;
        gaveUp += r.gaveUp;
    }
    if (winnable + gaveUp > 0)
        std::fprintf(out, "; winnable deals %.1f%%, solver gave up on %.1f%%",
                     deals ? 100.0 * winnable / deals : 0.0, deals ? 100.0 * gaveUp / deals : 0.0);
    if (errors) std::fprintf(out, ", %d could not be rated", errors);
    std::fprintf(out, ")\n");
    std::vector<const LevelRating*> slow;
    for (const LevelRating& r : ratings)
        if (r.error.empty()) slow.push_back(&r);
    std::sort(slow.begin(), slow.end(),
              [](const LevelRating* a, const LevelRating* b) { return a->cpuSeconds > b->cpuSeconds; });
    if (slow.size() > 5) slow.resize(5);
    std::fprintf(out, "slowest levels:");
    for (const LevelRating* r : slow)
        std::fprintf(out, " %d (%.2f s)", r->level, r->cpuSeconds);
    std::fprintf(out, "\nwall time %.1f s with %d job%s\n", wallSeconds, jobs, jobs == 1 ? "" : "s");
}

bool WriteRatingCsv(const std::string& path, const std::vector<LevelRating>& ratings) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "level,tiles,floors,kinds,deals,wins,win_rate,mean_moves,seconds,error,winnable,"
                    "winnable_share,solver_gave_up\n");
    for (const LevelRating& r : ratings) {
        std::string error = r.error;
        std::replace(error.begin(), error.end(), ',', ';');
        std::fprintf(f, "%d,%d,%d,%d,%d,%d,%.4f,%.2f,%.3f,%s,%d,%.4f,%d\n", r.level, r.tiles, r.floors,
                     r.kinds, r.deals, r.wins, r.WinRate(), r.meanMoves, r.cpuSeconds, error.c_str(),
                     r.winnable, r.WinnableShare(), r.gaveUp);
    }
    return std::fclose(f) == 0;
}

void PrintProgress(std::FILE* out, int done, int total, double elapsedSeconds) {
    constexpr int kWidth = 40;
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(kWidth, '.');
    const double eta = done > 0 ? elapsedSeconds * (total - done) / done : 0;
    std::fprintf(out, "\r[%s] %d/%d levels  %.0f s, about %.0f s left ", bar.c_str(), done, total,
                 elapsedSeconds, eta);
    if (done == total) std::fprintf(out, "\n");
    std::fflush(out);
}

std::vector<double> MovingAverageWinRate(const std::vector<LevelRating>& ratings, int radius) {
    std::vector<double> mean(ratings.size(), 0.0);
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        double sum = 0;
        int n = 0;
        for (int d = -radius; d <= radius; ++d) {
            const long j = static_cast<long>(i) + d;
            if (j < 0 || j >= static_cast<long>(ratings.size())) continue;
            const LevelRating& r = ratings[static_cast<std::size_t>(j)];
            if (!r.error.empty() || r.deals == 0) continue;
            if (d != 0 && (IsMilestoneLevel(r.level) || IsBreatherLevel(r.level))) continue;
            sum += r.WinRate();
            ++n;
        }
        mean[i] = n > 0 ? sum / n : 0.0;
    }
    return mean;
}
