/*
 * Deals a day's level from one random stream seeded by the day. The same DayDraw passes by
 * reference through each shuffle, redraw and the fallback build, so every result depends on how
 * many numbers were taken before it: adding, dropping or reordering a draw changes the deals that
 * dates give. Random deals go to the solver first, and the constructive builder runs only when
 * that loop ends without a win.
 */
#include "board/DailyDeal.h"

#include <utility>

#include "board/DealSolver.h"
#include "board/FairDeal.h"
#include "board/LevelFile.h"
#include "board/WinnableDeal.h"
#include "engine/log.h"
#include "state/DailyChallenge.h"

namespace {

// Draws in [0, n) from the day's seed: a splitmix stream and a remainder, never the standard library's
// distributions or shuffles (their results differ between library implementations).
class DayDraw {
public:
    explicit DayDraw(std::uint64_t seed) : state_(seed) {}
    int operator()(int n) {
        state_ = DailyRules::Mix(state_);
        // The state moves on even when n is not positive, so such a call still shifts later draws.
        return n > 0 ? static_cast<int>(state_ % static_cast<std::uint64_t>(n)) : 0;
    }

private:
    std::uint64_t state_;
};

template <typename T> void Shuffle(std::vector<T>& items, DayDraw& draw) {
    // Fisher-Yates from the back: with four items it draws from 4, 3, then 2. Lists of zero or one
    // item use no draw.
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(draw(i + 1))]);
}

// As the board draws: the level's kinds in a random order, one triple each in turn.
std::vector<int> DrawTriples(const LevelDefinition& level, DayDraw& draw) {
    std::vector<int> order = level.kinds;
    Shuffle(order, draw);
    std::vector<int> triples;
    const int n = level.CellCount();
    // The empty check also keeps the remainder below from dividing by zero.
    if (order.empty() || n % 3 != 0) return triples;
    // Kinds repeat in the shuffled order: 12 cells and three kinds give four triples, the first
    // kind twice.
    for (int t = 0; t < n / 3; ++t)
        triples.push_back(order[static_cast<std::size_t>(t) % order.size()]);
    return triples;
}

std::vector<int> DrawKinds(const LevelDefinition& level, DayDraw& draw) {
    std::vector<int> pool;
    for (int kind : DrawTriples(level, draw))
        pool.insert(pool.end(), 3, kind);
    Shuffle(pool, draw);
    return pool;
}

} // namespace

DailyDeal DealOfDay(int day, const LevelDefinition& level) {
    DailyDeal result;
    result.day = day;
    result.deal.level = DailyRules::LevelOfDay(day);
    DayDraw draw(DailyRules::DealSeed(day));
    const FairDealOptions fair;
    DealSolverOptions solver;
    solver.maxNodes = fair.nodesPerDeal;
    for (;;) {
        ++result.draws;
        std::vector<int> kinds = DrawKinds(level, draw);
        if (kinds.empty()) {
            result.error = level.path + ": no deal can be drawn";
            return result;
        }
        DealSolution s = SolveDeal(DealFromLevel(level, kinds), solver);
        if (s.verdict == DealVerdict::Winnable) {
            result.deal.kinds = std::move(kinds);
            result.deal.line = std::move(s.taps);
            return result;
        }
        // Only a proven loss is drawn again; a solver that gave up ends the loop at once. With
        // maxRedeals at 2, the third draw is the last.
        if (s.verdict == DealVerdict::GaveUp || result.draws > fair.maxRedeals) break;
    }
    // Carries on the same stream, so these triples differ with the number of deals already drawn.
    std::vector<int> triples = DrawTriples(level, draw);
    Shuffle(triples, draw);
    const BoardDraw boardDraw = [&draw](int n) { return draw(n); };
    WinnableDeal built = BuildWinnableDeal(BoardModel(DealFromLevel(level, {})), triples, boardDraw);
    if (built.line.empty()) {
        result.error = level.path + ": no winnable deal could be built";
        return result;
    }
    result.built = true;
    result.deal.kinds = std::move(built.kinds);
    result.deal.line = std::move(built.line);
    return result;
}

DailyDeal DealOfDay(int day) {
    const int level = DailyRules::LevelOfDay(day);
    const LevelFileResult file = LoadLevelFile(level);
    if (!file.ok()) {
        DailyDeal none;
        none.day = day;
        none.deal.level = level;
        none.error = file.error;
        eng::Log::Error("board", "the daily deal: " + file.error);
        return none;
    }
    return DealOfDay(day, file.level);
}

std::uint64_t DealHash(const std::vector<int>& kinds) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (int kind : kinds) {
        // Going through 32 bits stops a negative kind from being sign-extended. Order counts, and
        // an empty list returns the starting value.
        hash ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(kind));
        hash *= 1099511628211ULL;
    }
    return hash;
}
