#include "board/WinnableDeal.h"

#include <algorithm>

WinnableDeal BuildWinnableDeal(const BoardModel& board, std::vector<int> triples, const BoardDraw& draw,
                               const WinnableDealOptions& options) {
    WinnableDeal deal;
    const int n = board.TileCount();
    if (3 * static_cast<int>(triples.size()) != n) return deal;
    // The line is played on a copy whose kinds are set tile by tile just before each tap.
    BoardModel play = board;
    for (int t = 0; t < n; ++t)
        play.SetKind(t, 0);
    std::size_t nextTriple = 0;
    std::vector<int> free;
    while (!play.FloorsEmpty()) {
        free.clear();
        for (int t = 0; t < n; ++t)
            if (play.IsFree(t)) free.push_back(t);
        if (free.empty()) return {};
        const int t = free[static_cast<std::size_t>(
            std::clamp(draw(static_cast<int>(free.size())), 0, static_cast<int>(free.size()) - 1))];
        // Kinds waiting in the bar (pairs: two of them there), and the next triple whose kind is not
        // among them.
        std::vector<int> open, pairs;
        for (int b : play.Bar()) {
            const int k = play.KindOf(b);
            if (std::find(open.begin(), open.end(), k) != open.end()) continue;
            open.push_back(k);
            if (play.BarCount(k) == 2) pairs.push_back(k);
        }
        std::size_t start = nextTriple;
        while (start < triples.size() && std::find(open.begin(), open.end(), triples[start]) != open.end())
            ++start;
        // Six in the bar must hold a pair, whose third comes next: a tap to six opens a kind only beside a
        // pair, and six take only a pair's third.
        const int bar = play.BarSize();
        const bool canStart = start < triples.size() && (bar <= 4 || (bar == 5 && !pairs.empty()));
        const std::vector<int>& joinable = bar == BOARD_BAR_SLOTS - 1 ? pairs : open;
        const bool join = !joinable.empty() && (!canStart || draw(100) < options.joinPercent);
        int kind = 0;
        if (join) {
            kind = joinable[static_cast<std::size_t>(std::clamp(draw(static_cast<int>(joinable.size())), 0,
                                                                static_cast<int>(joinable.size()) - 1))];
        } else if (canStart) {
            kind = triples[start];
            std::swap(triples[start], triples[nextTriple]); // the skipped triples keep their turn
            ++nextTriple;
        } else {
            return {};
        }
        play.SetKind(t, kind);
        if (!play.Tap(t)) return {};
    }
    if (!play.Won()) return {};
    deal.line = play.Line();
    deal.kinds.resize(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t)
        deal.kinds[static_cast<std::size_t>(t)] = play.KindOf(t);
    return deal;
}
