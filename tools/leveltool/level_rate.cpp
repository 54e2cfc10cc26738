/*
 * Has the bot play levels many times and turns the games into win counts, mean moves and solver
 * counts. RateLevels gives the level numbers to RunInWorkers, whose work function loads a level,
 * rates it with RateLevelDefinition and packs the result into a line of text. RatingFromLine
 * unpacks the lines afterwards, so it and RatingToLine must agree on the order of the fields. Deal
 * seeds depend on the run's seed, the level and the deal number alone, so sharing out the work
 * does not change them.
 */
#include "level_rate.h"

#include <chrono>
#include <cstdio>
#include <sstream>

#include "level_random.h"
#include "play/LevelBotGame.h"

namespace {
// Keeps deal seeds apart from the generator's streams of the same level.
constexpr std::uint32_t SALT_DEAL = 0x5EED0000u;

} // namespace

std::string RatingToLine(const LevelRating& r) {
    // A leading "!" marks an error line. The level number is not in the text in either form; the
    // reader supplies it.
    if (!r.error.empty()) return "!" + r.error;
    char text[240];
    std::snprintf(text, sizeof text, "%d %d %d %d %d %.6f %.6f %d %d %d %d %d", r.tiles, r.floors, r.kinds,
                  r.deals, r.wins, r.meanMoves, r.cpuSeconds, r.winnable, r.gaveUp, r.fairDeals ? 1 : 0,
                  r.drawnDeals, r.drawnWins);
    return text;
}

LevelRating RatingFromLine(int level, const std::string& line) {
    LevelRating r;
    r.level = level;
    if (line.empty() || line[0] == '!') {
        r.error = line.empty() ? "no result" : line.substr(1);
        return r;
    }
    std::istringstream in(line);
    int fair = 0;
    // Fields are read by position in three groups, so new ones belong at the end. A line of seven
    // values fails at the second group and one of nine at the third, and what was read before is
    // kept.
    if (!(in >> r.tiles >> r.floors >> r.kinds >> r.deals >> r.wins >> r.meanMoves >> r.cpuSeconds))
        r.error = "unreadable result: " + line;
    else if (!(in >> r.winnable >> r.gaveUp))
        r.winnable = r.gaveUp = 0; // a line from before the solver
    else if (!(in >> fair >> r.drawnDeals >> r.drawnWins))
        r.fairDeals = false, r.drawnDeals = r.drawnWins = 0; // a line from before fair deals were rated
    else
        r.fairDeals = fair != 0;
    return r;
}

std::uint32_t DealSeed(std::uint32_t seed, int level, int deal) {
    return static_cast<std::uint32_t>(
        LevelRandom::For(seed, level, SALT_DEAL + static_cast<std::uint32_t>(deal)).Next() >> 32);
}

LevelRating RateLevelDefinition(const LevelDefinition& def, int level, const RateOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    LevelRating r;
    r.level = level;
    r.tiles = def.CellCount();
    r.floors = static_cast<int>(def.floors.size());
    r.kinds = static_cast<int>(def.kinds.size());
    r.fairDeals = options.bot.fairDeals;
    // The same bot settings with fair deals off, for the second game on the same seed.
    LevelBotOptions drawn = options.bot;
    drawn.fairDeals = false;
    const bool playDrawn = options.bot.fairDeals && options.alsoDrawn;
    long moves = 0;
    for (int k = 0; k < options.deals; ++k) {
        const std::uint32_t dealSeed = DealSeed(options.seed, level, k);
        // The level's own draw of this seed: the first deal a level start draws, whatever the setting.
        DealVerdict verdict = DealVerdict::GaveUp;
        // With fair deals on, the solver budget is 0 here because the verdict must describe the
        // seed's own draw. It then comes from the second game below or, when that is not played,
        // from SolveDeal directly. With fair deals off, this game supplies it.
        const LevelBotResult game = PlayLevelBotGame(def, level, dealSeed, options.bot,
                                                     r.fairDeals ? 0 : options.solveNodes, &verdict);
        ++r.deals;
        if (game.won) ++r.wins;
        moves += game.moves;
        if (playDrawn) {
            ++r.drawnDeals;
            if (PlayLevelBotGame(def, level, dealSeed, drawn, options.solveNodes, &verdict).won)
                ++r.drawnWins;
        } else if (r.fairDeals && options.solveNodes > 0) {
            DealSolverOptions solver;
            solver.maxNodes = options.solveNodes;
            verdict = SolveDeal(DealLevel(def, level, dealSeed, false).board, solver).verdict;
        }
        if (options.solveNodes > 0) {
            if (verdict == DealVerdict::Winnable) ++r.winnable;
            if (verdict == DealVerdict::GaveUp) ++r.gaveUp;
        }
    }
    r.meanMoves = r.deals > 0 ? static_cast<double>(moves) / r.deals : 0;
    r.cpuSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}

std::vector<LevelRating> RateLevels(const RateOptions& options, const LevelSource& source,
                                    const RateProgress& progress) {
    std::vector<int> levels;
    for (int level = options.from; level <= options.to; ++level)
        levels.push_back(level);
    auto work = [&](int level) {
        const LevelFileResult file =
            source ? source(level) : LoadLevelFile(options.dir + "/Level" + std::to_string(level) + ".tmj");
        if (!file.ok()) {
            LevelRating bad;
            bad.error = file.error;
            return RatingToLine(bad);
        }
        return RatingToLine(RateLevelDefinition(file.level, level, options));
    };
    // The lines come back in the order of `levels`, which is what lets the loop below pair them by
    // index.
    const std::vector<std::string> lines = RunInWorkers(levels, options.jobs, work, progress);
    std::vector<LevelRating> ratings;
    for (std::size_t i = 0; i < levels.size(); ++i)
        ratings.push_back(RatingFromLine(levels[i], lines[i]));
    return ratings;
}
