/*
 * Measures how often a level's random deals can be won, and prints the solver's answer for a
 * single deal. SolveLevelDeals builds the tiles once, then changes only their kinds from deal to
 * deal and tallies the verdicts. PrintLevelSolution does no solving: it turns a finished
 * DealSolution into text, and for a lost deal it may replay the farthest taps to show what is left
 * in the bar.
 */
#include "level_solve.h"

#include <random>

#include "board/DealSolver.h"
#include "board/FairDeal.h"

// Deals the solver gave up on still count in deals, so they lower WinnableShare: 60 won, 30 lost
// and 10 undecided give 0.6.
LevelSolveCount SolveLevelDeals(const LevelDefinition& def, int deals, std::uint32_t seed,
                                std::int64_t nodes) {
    LevelSolveCount count;
    std::vector<BoardTile> tiles = DealFromLevel(def, {});
    DealSolverOptions options;
    options.maxNodes = nodes;
    options.search = DealSearch::TapsThenTriples; // an offline budget
    for (int d = 0; d < deals; ++d) {
        // Each deal gets its own generator, so deal d can be repeated without drawing the ones
        // before it: seed 5 and d = 2 give 5 + 15838 = 15843. The unsigned sum wraps instead of
        // overflowing.
        std::mt19937 random(seed + static_cast<std::uint32_t>(d) * 7919u);
        const std::vector<int> kinds = DrawLevelKinds(def, random);
        // Every tile's kind is overwritten, so nothing of the previous deal stays; tiles beyond
        // the end of the draw get kind 0.
        for (std::size_t i = 0; i < tiles.size(); ++i)
            tiles[i].kind = i < kinds.size() ? kinds[i] : 0;
        ++count.deals;
        switch (SolveDeal(tiles, options).verdict) {
        case DealVerdict::Winnable:
            ++count.winnable;
            break;
        case DealVerdict::Unwinnable:
            ++count.unwinnable;
            break;
        case DealVerdict::GaveUp:
            ++count.gaveUp;
            break;
        }
    }
    return count;
}

namespace {
void PrintTaps(std::FILE* out, const LevelDeal& deal, const std::vector<int>& taps) {
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const int t = taps[i];
        // A tile without a record is printed with cell (0, 0).
        const ItemTileData* r = static_cast<std::size_t>(t) < deal.records.size()
                                    ? &deal.records[static_cast<std::size_t>(t)]
                                    : nullptr;
        std::fprintf(out, "%4zu. tile %d: floor %d, cell (%d, %d), kind %d\n", i + 1, t,
                     deal.board.Tile(t).floor, r ? r->posTile.x : 0, r ? r->posTile.y : 0,
                     deal.board.KindOf(t));
    }
}
} // namespace

void PrintLevelSolution(std::FILE* out, const LevelDeal& deal, const DealSolution& solution) {
    const long long nodes = static_cast<long long>(solution.nodes);
    const DealProof& proof = solution.proof;
    switch (solution.verdict) {
    case DealVerdict::Winnable:
        std::fprintf(out, "winnable: %zu taps (%lld taps tried)\n", solution.taps.size(), nodes);
        PrintTaps(out, deal, solution.taps);
        return;
    case DealVerdict::Unwinnable: {
        std::fprintf(out,
                     "unwinnable: every order of taps fills the bar before the board is clear (all %lld "
                     "taps tried; %lld positions found lost, %lld of them because no triple could be "
                     "finished before the bar filled)\n",
                     nodes, static_cast<long long>(proof.deadPositions),
                     static_cast<long long>(proof.boundCuts));
        if (proof.deadPositions == 0) {
            std::fprintf(out, "some kind's tiles are no multiple of three (or the bar is full already)\n");
            return;
        }
        if (proof.mostCleared == 0) {
            std::fprintf(out, "no order of taps can finish a triple before the bar fills\n");
            return;
        }
        std::fprintf(out, "the farthest any order gets: %d of %d tiles taken, by these taps:\n",
                     proof.mostCleared, deal.board.TilesOnFloors());
        PrintTaps(out, deal, proof.farthest);
        // Taps change the board, so the replay runs on a copy and the caller's deal stays as
        // dealt. Bar gives tile numbers, hence the KindOf lookup below.
        BoardModel end = deal.board;
        for (int t : proof.farthest)
            end.Tap(t);
        std::fprintf(out, end.Bar().empty() ? "then the bar is empty" : "then the bar holds kinds");
        for (int t : end.Bar())
            std::fprintf(out, " %d", end.KindOf(t));
        std::fprintf(out, ", and every way on from there fills it\n");
        return;
    }
    case DealVerdict::GaveUp:
        std::fprintf(out, "undecided: the solver gave up after %lld taps tried (raise --nodes)\n", nodes);
        return;
    }
}
