#include "board/WinnableDeal.h"

#include <algorithm>

#include "board/DealSolver.h"

namespace {
// Taps between two look-aheads.
constexpr int kLookAheadEvery = 5;

int Pick(const BoardDraw& draw, int n) {
    return std::clamp(draw(n), 0, n - 1);
}
int PickFrom(const BoardDraw& draw, const std::vector<int>& from) {
    return from[static_cast<std::size_t>(Pick(draw, static_cast<int>(from.size())))];
}

// The rest of the line from where `play` stands, the kinds still to come as `kinds` has them: the
// solver's taps, or empty when it finds none within its budget.
std::vector<int> LineFromHere(const BoardModel& play, const std::vector<int>& kinds, std::int64_t nodes) {
    BoardModel ahead = play;
    for (int t = 0; t < ahead.TileCount(); ++t)
        if (ahead.OnFloor(t)) ahead.SetKind(t, kinds[static_cast<std::size_t>(t)]);
    DealSolverOptions solver;
    solver.maxNodes = nodes;
    DealSolution s = SolveDeal(ahead, solver);
    return s.verdict == DealVerdict::Winnable ? std::move(s.taps) : std::vector<int>{};
}
} // namespace

WinnableDeal BuildWinnableDeal(const BoardModel& board, std::vector<int> triples, const BoardDraw& draw,
                               const WinnableDealOptions& options) {
    WinnableDeal deal;
    const int n = board.TileCount();
    if (3 * static_cast<int>(triples.size()) != n) return deal;
    // A drawn deal first: the triples' kinds over the tiles in a random order.
    std::vector<int> kinds;
    for (int k : triples)
        kinds.insert(kinds.end(), 3, k);
    for (int i = n - 1; i > 0; --i)
        std::swap(kinds[static_cast<std::size_t>(i)], kinds[static_cast<std::size_t>(Pick(draw, i + 1))]);
    // The line is played on a copy whose kinds are set tile by tile just before each tap.
    BoardModel play = board;
    for (int t = 0; t < n; ++t)
        play.SetKind(t, 0);
    auto tap = [&](int t) {
        play.SetKind(t, kinds[static_cast<std::size_t>(t)]);
        return play.Tap(t);
    };
    std::vector<int> free, fits, joins, pairs, open, others;
    for (int step = 0; !play.FloorsEmpty(); ++step) {
        if (options.lookAheadNodes > 0 && step % kLookAheadEvery == 0) {
            const std::vector<int> rest = LineFromHere(play, kinds, options.lookAheadNodes);
            if (!rest.empty()) {
                for (int t : rest)
                    if (!tap(t)) return {};
                break;
            }
        }
        const int bar = play.BarSize();
        pairs.clear();
        open.clear();
        for (int b : play.Bar()) {
            const int k = play.KindOf(b);
            if (std::find(open.begin(), open.end(), k) != open.end()) continue;
            open.push_back(k);
            if (play.BarCount(k) == 2) pairs.push_back(k);
        }
        // Six in the bar must hold a pair, whose third comes next: a tap to six opens a kind only beside a
        // pair, and six take only a pair's third.
        auto fitsTheBar = [&](int k) {
            const int inBar = play.BarCount(k);
            if (bar == BOARD_BAR_SLOTS - 1) return inBar == 2;
            return inBar > 0 || bar <= 4 || (bar == 5 && !pairs.empty());
        };
        free.clear();
        fits.clear();
        joins.clear();
        for (int t = 0; t < n; ++t) {
            if (!play.IsFree(t)) continue;
            free.push_back(t);
            const int k = kinds[static_cast<std::size_t>(t)];
            if (!fitsTheBar(k)) continue;
            fits.push_back(t);
            if (play.BarCount(k) > 0) joins.push_back(t);
        }
        if (free.empty()) return {};
        int t = -1;
        if (!joins.empty() && Pick(draw, 100) < options.joinPercent)
            t = PickFrom(draw, joins);
        else if (!fits.empty())
            t = PickFrom(draw, fits);
        if (t < 0) {
            // No tile in sight fits: one of them trades kinds with a tile still to come whose kind does (a
            // pair's third when six wait, else a kind the bar holds, which is never empty here).
            t = PickFrom(draw, free);
            const std::vector<int>& wanted = pairs.empty() ? open : pairs;
            if (wanted.empty()) return {};
            const int k = PickFrom(draw, wanted);
            others.clear();
            for (int u = 0; u < n; ++u)
                if (u != t && play.OnFloor(u) && kinds[static_cast<std::size_t>(u)] == k) others.push_back(u);
            if (others.empty()) return {};
            std::swap(kinds[static_cast<std::size_t>(t)], kinds[static_cast<std::size_t>(PickFrom(draw, others))]);
            ++deal.trades;
        }
        if (!tap(t)) return {};
    }
    if (!play.Won()) return {};
    deal.line = play.Line();
    deal.kinds = std::move(kinds);
    return deal;
}
