#include "board/DealSolver.h"

#include <algorithm>
#include <unordered_set>

namespace {
// A depth-first search over the model's taps, each taken back with Retract. The bar follows from the
// removed set (a kind's count in the bar is its removed tiles modulo three), so the model's removed-set
// key alone keys the table of dead positions.
class Search {
public:
    Search(const BoardModel& start, const DealSolverOptions& options)
        : options_(options), board_(start), n_(start.TileCount()), lineStart_(start.Line().size()) {
        int maxKind = 0;
        for (int t = 0; t < n_; ++t)
            maxKind = std::max(maxKind, board_.KindOf(t));
        free_.assign(static_cast<std::size_t>(maxKind) + 1, 0);
        leafKindSeen_.assign(free_.size(), 0);
    }

    DealSolution Run() {
        DealSolution s;
        for (std::size_t k = 0; k < free_.size(); ++k)
            if ((board_.FloorCount(static_cast<int>(k)) + board_.BarCount(static_cast<int>(k))) % 3 != 0) {
                s.verdict = DealVerdict::Unwinnable;
                return s;
            }
        const Result r = Dfs();
        s.nodes = nodes_;
        s.verdict = r == Result::Win    ? DealVerdict::Winnable
                    : r == Result::Lose ? DealVerdict::Unwinnable
                                        : DealVerdict::GaveUp;
        if (r == Result::Win)
            s.taps.assign(board_.Line().begin() + static_cast<std::ptrdiff_t>(lineStart_),
                          board_.Line().end());
        return s;
    }

private:
    enum class Result { Win, Lose, Budget };

    struct Move {
        int tile;
        int score;
    };

    // Tiles that `t` alone still covers: taking it uncovers them.
    int Frees(int t) const {
        int f = 0;
        for (int j : board_.Below(t))
            if (board_.OnFloor(j) && board_.CoverCount(j) == 1) ++f;
        return f;
    }
    // A tile that covers no tile left on the board.
    bool IsLeaf(int t) const {
        for (int j : board_.Below(t))
            if (board_.OnFloor(j)) return false;
        return true;
    }

    Result Dfs() {
        if (board_.FloorsEmpty()) return Result::Win;
        if (dead_.count(board_.RemovedKey())) return Result::Lose;
        std::vector<Move> moves;
        // Uncovered tiles of one kind that cover nothing are interchangeable: try one of them.
        std::fill(leafKindSeen_.begin(), leafKindSeen_.end(), 0);
        std::fill(free_.begin(), free_.end(), 0);
        const int barSize = board_.BarSize();
        for (int t = 0; t < n_; ++t) {
            if (!board_.IsFree(t)) continue;
            const int k = board_.KindOf(t);
            ++free_[k];
            const int inBar = board_.BarCount(k);
            const bool completes = inBar == 2;
            if (!completes && barSize + 1 >= BOARD_BAR_SLOTS) continue; // fills the bar without a triple
            if (IsLeaf(t)) {
                if (leafKindSeen_[k]) continue;
                leafKindSeen_[k] = 1;
            }
            // Complete a triple first, then build on pairs and singles, then open the board up.
            const int score = (completes ? 1000000 : 0) + 10000 * inBar + 100 * Frees(t) +
                              static_cast<int>(board_.Below(t).size());
            moves.push_back({t, score});
        }
        // A kind whose tiles left are all uncovered, with room to take them triple by triple: taking
        // them now never hurts (its slots are free for good and nothing gets covered), so it is the only
        // move worth trying.
        for (const Move& m : moves) {
            const int k = board_.KindOf(m.tile);
            const int inBar = board_.BarCount(k), left = board_.FloorCount(k);
            if (free_[k] == left && barSize + (3 - inBar) - 1 < BOARD_BAR_SLOTS && (inBar + left) % 3 == 0) {
                const Move forced = m;
                moves.assign(1, forced);
                break;
            }
        }
        std::stable_sort(moves.begin(), moves.end(),
                         [](const Move& a, const Move& b) { return a.score > b.score; });
        for (const Move& m : moves) {
            if (++nodes_ > options_.maxNodes) return Result::Budget;
            board_.Tap(m.tile);
            const Result r = Dfs();
            if (r == Result::Win) return r;
            board_.Retract();
            if (r == Result::Budget) return r;
        }
        dead_.insert(board_.RemovedKey());
        return Result::Lose;
    }

    DealSolverOptions options_;
    BoardModel board_;
    int n_;
    std::size_t lineStart_; // taps made before the search
    std::vector<int> free_; // uncovered tiles per kind (this node)
    std::vector<char> leafKindSeen_;
    std::int64_t nodes_ = 0;
    std::unordered_set<std::uint64_t> dead_;
};
} // namespace

DealSolution SolveDeal(const BoardModel& board, const DealSolverOptions& options) {
    return Search(board, options).Run();
}

DealSolution SolveDeal(const std::vector<BoardTile>& tiles, const DealSolverOptions& options) {
    return SolveDeal(BoardModel(tiles), options);
}

bool DealTapsWin(const BoardModel& board, const std::vector<int>& taps) {
    BoardModel replay = board;
    for (int t : taps)
        if (!replay.Tap(t)) return false;
    return replay.Won();
}

const char* DealVerdictName(DealVerdict verdict) {
    switch (verdict) {
    case DealVerdict::Winnable:
        return "winnable";
    case DealVerdict::Unwinnable:
        return "unwinnable";
    case DealVerdict::GaveUp:
        return "gave up";
    }
    return "?";
}
