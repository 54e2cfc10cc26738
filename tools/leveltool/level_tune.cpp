#include "level_tune.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include "level_generator.h"
#include "level_report.h"

namespace {

// How far a rating lies outside its band (0 inside); a level the bot never wins is farther than any other.
double Distance(const WinBand& band, const LevelRating& r) {
    const double rate = r.WinRate();
    const double off = rate < band.low ? band.low - rate : rate > band.high ? rate - band.high : 0.0;
    return r.wins == 0 ? off + 1.0 : off;
}

LevelFileResult Generated(int level, std::uint32_t seed, int variant) {
    LevelFileResult r;
    r.level = GenerateLevel(level, seed, variant);
    return r;
}

} // namespace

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
    auto source = [&](int level) {
        if (hand.count(level)) return LoadLevelFile(dir + "/" + LevelFileName(level));
        return Generated(level, rate.seed, 0);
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

    say("tune: rating every level's first layout");
    summary.ratings = RateLevels(rate, source, progress);
    std::map<int, int> chosen; // level -> variant, this run's levels only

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
            if (direction[i] != 0) off.push_back(r.level);
        }
        if (options.log)
            std::fprintf(options.log, "tune: round %d, %zu levels off the curve\n", round + 1, off.size());
        if (off.empty()) break;
        phaseStart = std::chrono::steady_clock::now();
        auto work = [&](int level) {
            const std::size_t i = static_cast<std::size_t>(level - rate.from);
            const WinBand band = BandForLevel(level, curve[i], rate.deals);
            int bestVariant = chosen.count(level) ? chosen.at(level) : 0;
            LevelRating best = summary.ratings[i];
            double bestDistance = Distance(band, best);
            for (int a = round * options.attempts + 1;
                 a <= (round + 1) * options.attempts && bestDistance > 0; ++a) {
                const int variant = direction[i] * a;
                const LevelRating r =
                    RateLevelDefinition(GenerateLevel(level, rate.seed, variant), level, rate);
                const double d = Distance(band, r);
                if (d < bestDistance - 1e-9) {
                    bestDistance = d;
                    best = r;
                    bestVariant = variant;
                }
            }
            return std::to_string(bestVariant) + " " + RatingToLine(best);
        };
        const std::vector<std::string> lines = RunInWorkers(off, rate.jobs, work, progress);
        for (std::size_t k = 0; k < off.size(); ++k) {
            const int level = off[k];
            std::istringstream in(lines[k]);
            int variant = 0;
            std::string rest;
            if (!(in >> variant) || !std::getline(in, rest) || rest.size() < 2) {
                summary.errors.push_back("Level" + std::to_string(level) + ": tune lost its result (" +
                                         lines[k] + ")");
                continue;
            }
            if (variant == 0) continue;
            chosen[level] = variant;
            summary.ratings[static_cast<std::size_t>(level - rate.from)] =
                RatingFromLine(level, rest.substr(1));
        }
    }

    std::map<int, int> variants = ReadLevelVariants(dir, rate.seed);
    for (int level = rate.from; level <= rate.to; ++level)
        variants.erase(level);
    variants.insert(chosen.begin(), chosen.end());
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
