#include "level_tune.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "level_generator.h"
#include "level_report.h"
#include "level_solve.h"

namespace {

// How far a rating lies outside its band (0 inside); a level the bot never wins is farther than any other.
double Distance(const WinBand& band, const LevelRating& r) {
    const double rate = r.WinRate();
    const double off = rate < band.low ? band.low - rate : rate > band.high ? rate - band.high : 0.0;
    return r.wins == 0 ? off + 1.0 : off;
}

// How far a share of winnable own draws lies below the least allowed: beyond any band distance, so a
// layout players could seldom win on its own draw is never kept over one they can.
double WinnableDistance(double share, double least) {
    return share < least - 1e-9 ? 2.0 + (least - share) : 0.0;
}

LevelFileResult Generated(int level, std::uint32_t seed, int variant) {
    LevelFileResult r;
    r.level = GenerateLevel(level, seed, variant);
    return r;
}

} // namespace

double WinnableShareForCheck(const LevelDefinition& def) {
    return SolveLevelDeals(def, TUNE_WINNABLE_DEALS, LEVEL_DEFAULT_SEED, TUNE_WINNABLE_NODES).WinnableShare();
}

std::vector<double> TargetCurve(const std::vector<LevelRating>& ratings) {
    std::vector<double> curve;
    for (const LevelRating& r : ratings)
        curve.push_back(TargetWinRate(r.level));
    return curve;
}

TuneSummary TuneLevelSet(const TuneOptions& options) {
    TuneSummary summary;
    const RateOptions& rate = options.rate;
    const std::string& dir = rate.dir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::set<int> handList = ReadHandEditedList(dir);
    std::set<int> hand;
    for (int level = rate.from; level <= rate.to; ++level)
        if (IsHandEdited(dir, level, handList)) {
            hand.insert(level);
            summary.kept.push_back(level);
        }
    // Levels start from the layouts chosen before (the variants file), so a level that fits stays as
    // it is.
    std::map<int, int> chosen = ReadLevelVariants(dir, rate.seed); // level -> variant
    for (auto it = chosen.begin(); it != chosen.end();)
        it = it->first >= rate.from && it->first <= rate.to ? std::next(it) : chosen.erase(it);
    auto variantOf = [&](int level) { return chosen.count(level) ? chosen.at(level) : 0; };
    auto source = [&](int level) {
        if (hand.count(level)) return LoadLevelFile(dir + "/" + LevelFileName(level));
        return Generated(level, rate.seed, variantOf(level));
    };
    auto say = [&](const char* text) {
        if (options.log) std::fprintf(options.log, "%s\n", text);
    };
    RateProgress progress;
    auto phaseStart = std::chrono::steady_clock::now();
    if (options.log)
        progress = [&](int done, int total) {
            PrintProgress(
                options.log, done, total,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - phaseStart).count());
        };

    say("tune: rating every level's layout");
    summary.ratings = RateLevels(rate, source, progress);
    // Each level's share of winnable own draws (1: not asked for).
    std::map<int, double> share;
    for (int level = rate.from; level <= rate.to; ++level)
        share[level] = 1.0;
    if (options.minWinnable > 0) {
        say("tune: solving every level's own draws");
        std::vector<int> levels;
        for (int level = rate.from; level <= rate.to; ++level)
            if (!hand.count(level)) levels.push_back(level);
        phaseStart = std::chrono::steady_clock::now();
        const std::vector<std::string> lines = RunInWorkers(
            levels, rate.jobs,
            [&](int level) {
                const LevelFileResult file = source(level);
                return file.ok() ? std::to_string(WinnableShareForCheck(file.level)) : std::string("1");
            },
            progress);
        for (std::size_t k = 0; k < levels.size(); ++k)
            share[levels[k]] = std::atof(lines[k].c_str());
    }

    // Each round checks the curve afresh; levels off it try the next block of variants in a worker
    // until one lies in its band, and the closest one seen (the current layout included) stays.
    for (int round = 0; round < options.rounds; ++round) {
        const std::vector<double> curve = TargetCurve(summary.ratings);
        std::vector<int> off;
        std::vector<int> direction(summary.ratings.size(), 0); // +1 too hard, -1 too easy
        for (std::size_t i = 0; i < summary.ratings.size(); ++i) {
            const LevelRating& r = summary.ratings[i];
            if (hand.count(r.level) || !r.error.empty()) continue;
            const WinBand band = BandForLevel(r.level, curve[i], rate.deals);
            if (r.WinRate() < band.low) direction[i] = 1;
            if (r.WinRate() > band.high) direction[i] = -1;
            // Seldom winnable on its own draw: other layouts both ways (fewer kinds wins more draws,
            // more kinds keeps the bot's rate down).
            if (WinnableDistance(share[r.level], options.minWinnable) > 0) direction[i] = 2;
            if (direction[i] != 0) off.push_back(r.level);
        }
        if (options.log)
            std::fprintf(options.log, "tune: round %d, %zu levels off the curve\n", round + 1, off.size());
        if (off.empty()) break;
        phaseStart = std::chrono::steady_clock::now();
        auto work = [&](int level) {
            const std::size_t i = static_cast<std::size_t>(level - rate.from);
            const WinBand band = BandForLevel(level, curve[i], rate.deals);
            const int current = variantOf(level);
            int bestVariant = current;
            LevelRating best = summary.ratings[i];
            double bestShare = share[level];
            double bestDistance = Distance(band, best) + WinnableDistance(bestShare, options.minWinnable);
            // Variants further the same way as the current one (a level drawn harder and still too easy
            // goes on from there), and the ones nearest the plan, which the current one may have skipped.
            const int dir = direction[i] == 2 ? 1 : direction[i];
            const int from = current != 0 && (current > 0) == (dir > 0) ? std::abs(current) : 0;
            std::vector<int> variants;
            auto add = [&](int v) {
                if (v != current && std::find(variants.begin(), variants.end(), v) == variants.end())
                    variants.push_back(v);
            };
            for (int a = round * options.attempts + 1; a <= (round + 1) * options.attempts; ++a) {
                add(dir * (from + a));
                if (from > 0) add(dir * a);
                if (direction[i] == 2) add(-a);
            }
            for (int variant : variants) {
                if (bestDistance <= 0) break;
                const LevelDefinition def = GenerateLevel(level, rate.seed, variant);
                const LevelRating r = RateLevelDefinition(def, level, rate);
                double d = Distance(band, r);
                if (d >= bestDistance - 1e-9) continue; // no better even if always winnable
                const double s = options.minWinnable > 0 ? WinnableShareForCheck(def) : 1.0;
                d += WinnableDistance(s, options.minWinnable);
                if (d < bestDistance - 1e-9) {
                    bestDistance = d;
                    best = r;
                    bestVariant = variant;
                    bestShare = s;
                }
            }
            return std::to_string(bestVariant) + " " + std::to_string(bestShare) + " " + RatingToLine(best);
        };
        const std::vector<std::string> lines = RunInWorkers(off, rate.jobs, work, progress);
        for (std::size_t k = 0; k < off.size(); ++k) {
            const int level = off[k];
            std::istringstream in(lines[k]);
            int variant = 0;
            double s = 0;
            std::string rest;
            if (!(in >> variant >> s) || !std::getline(in, rest) || rest.size() < 2) {
                summary.errors.push_back("Level" + std::to_string(level) + ": tune lost its result (" +
                                         lines[k] + ")");
                continue;
            }
            if (variant == variantOf(level)) continue;
            if (variant == 0)
                chosen.erase(level);
            else
                chosen[level] = variant;
            share[level] = s;
            summary.ratings[static_cast<std::size_t>(level - rate.from)] =
                RatingFromLine(level, rest.substr(1));
        }
    }

    std::map<int, int> variants = ReadLevelVariants(dir, rate.seed);
    for (int level = rate.from; level <= rate.to; ++level)
        variants.erase(level);
    variants.insert(chosen.begin(), chosen.end());
    if (options.minWinnable > 0) summary.winnable = share;
    for (int level = rate.from; level <= rate.to; ++level)
        if (!hand.count(level)) (variants.count(level) ? summary.redrawn : summary.unchanged) += 1;

    if (!WriteLevelVariants(dir, rate.seed, variants))
        summary.errors.push_back(dir + "/" + LEVEL_VARIANTS_FILE + ": cannot write");
    GenerateOptions generate;
    generate.seed = rate.seed;
    generate.outDir = dir;
    generate.from = rate.from;
    generate.to = rate.to;
    const GenerateSummary written = GenerateLevelSet(generate);
    summary.errors.insert(summary.errors.end(), written.errors.begin(), written.errors.end());
    return summary;
}
