/*
 * Measures, level by level, how often the bot wins drawn deals that the solver proves winnable and
 * how often it wins deals constructed to be winnable. CompareDealHardness picks the levels and
 * hands each to a worker, which loads the level file, plays both sorts of deal in RateLevel and
 * returns the counts as one line of text. Failures travel in that same line behind a leading '!',
 * so one bad level leaves the others' results intact.
 */
#include "level_hardness.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>

#include "board/DealSolver.h"
#include "board/FairDeal.h"
#include "board/LevelBot.h"

// The field order must match HardnessFromLine. The level isn't written, so the reader has to
// supply it.
std::string HardnessToLine(const DealHardness& h) {
    if (!h.error.empty()) return "!" + h.error;
    std::ostringstream out;
    out << h.deals << ' ' << h.proved << ' ' << h.provedWins << ' ' << h.built << ' ' << h.builtWins << ' '
        << h.trades << ' ' << h.buildSeconds << ' ' << h.slowestBuild;
    return out.str();
}

DealHardness HardnessFromLine(int level, const std::string& line) {
    DealHardness h;
    h.level = level;
    if (line.empty() || line[0] == '!') {
        h.error = line.empty() ? "no result" : line.substr(1);
        return h;
    }
    std::istringstream in(line);
    if (!(in >> h.deals >> h.proved >> h.provedWins >> h.built >> h.builtWins >> h.trades >> h.buildSeconds >>
          h.slowestBuild))
        h.error = "unreadable: " + line;
    return h;
}

namespace {
DealHardness RateLevel(const LevelDefinition& def, int level, const RateOptions& options,
                       const WinnableDealOptions& built, std::int64_t solveNodes) {
    DealHardness h;
    h.level = level;
    DealSolverOptions solver;
    solver.maxNodes = solveNodes;
    const BoardModel empty(DealFromLevel(def, {}));
    for (int d = 0; d < options.deals; ++d, ++h.deals) {
        // Everything random in a deal comes from this one generator, in order, so an extra draw
        // early on changes all that follows.
        std::mt19937 random(DealSeed(options.seed, level, d));
        const BoardDraw draw = [&random](int n) {
            return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random));
        };
        const std::vector<BoardTile> drawn = DealFromLevel(def, DrawLevelKinds(def, random));
        // Any other verdict leaves the deal out of both counts, so provedWins is to be read
        // against proved, not deals.
        if (SolveDeal(drawn, solver).verdict == DealVerdict::Winnable) {
            ++h.proved;
            BoardModel board(drawn);
            if (LevelBot(options.bot).Play(board, draw).won) ++h.provedWins;
        }
        std::vector<int> triples = DrawLevelTriples(def, random);
        std::shuffle(triples.begin(), triples.end(), random);
        const auto start = std::chrono::steady_clock::now();
        const WinnableDeal deal = BuildWinnableDeal(empty, triples, draw, built);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        h.buildSeconds += seconds;
        h.slowestBuild = std::max(h.slowestBuild, seconds);
        // A failed construction still counts in deals and in the build times, but not in built.
        if (deal.line.empty()) continue;
        ++h.built;
        h.trades += deal.trades;
        BoardModel board(DealFromLevel(def, deal.kinds));
        if (LevelBot(options.bot).Play(board, draw).won) ++h.builtWins;
    }
    return h;
}
} // namespace

std::vector<DealHardness> CompareDealHardness(const RateOptions& options, int step,
                                              const WinnableDealOptions& built, std::int64_t solveNodes) {
    std::vector<int> levels;
    // A step below 1 would never advance, so it counts as 1; from 1 to 10 with step 4 gives levels
    // 1, 5 and 9.
    for (int level = options.from; level <= options.to; level += std::max(1, step))
        levels.push_back(level);
    const std::vector<std::string> lines = RunInWorkers(levels, options.jobs, [&](int level) {
        const LevelFileResult file = LoadLevelFile(options.dir + "/Level" + std::to_string(level) + ".tmj");
        if (!file.ok()) return "!" + file.error;
        return HardnessToLine(RateLevel(file.level, level, options, built, solveNodes));
    });
    std::vector<DealHardness> out;
    for (std::size_t i = 0; i < levels.size(); ++i)
        out.push_back(HardnessFromLine(levels[i], lines[i]));
    return out;
}
