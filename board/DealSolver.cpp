#include "board/DealSolver.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "board/LevelFile.h"

namespace {
constexpr int kBarSize = 7;

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The board as the search changes it: which tiles are gone, how many tiles still cover each one, and
// the bar's count per kind. The bar follows from the removed set (a kind's count in the bar is its
// removed tiles modulo three), so the removed set's hash keys the transposition table alone.
class Search {
public:
    Search(const std::vector<DealTile>& tiles, const DealSolverOptions& options)
        : options_(options), n_(static_cast<int>(tiles.size())), below_(tiles.size()), covers_(tiles.size()),
          cover_(tiles.size(), 0), removed_(tiles.size(), 0), key_(tiles.size()) {
        int maxKind = 0;
        for (const DealTile& t : tiles)
            maxKind = std::max(maxKind, t.kind);
        bar_.assign(static_cast<std::size_t>(maxKind) + 1, 0);
        left_.assign(bar_.size(), 0);
        free_.assign(bar_.size(), 0);
        kind_.reserve(tiles.size());
        for (int i = 0; i < n_; ++i) {
            kind_.push_back(std::max(0, tiles[i].kind));
            ++left_[kind_.back()];
            key_[i] = Mix(static_cast<std::uint64_t>(i) * 0x100000001b3ull + 7);
            for (int j = 0; j < n_; ++j)
                if (i != j && DealCovers(tiles[j], tiles[i])) {
                    ++cover_[i];
                    below_[j].push_back(i);
                }
        }
        for (int i = 0; i < n_; ++i)
            covers_[i] = static_cast<int>(below_[i].size());
    }

    DealSolution Run() {
        DealSolution s;
        if (n_ % 3 != 0) {
            s.verdict = DealVerdict::Unwinnable;
            return s;
        }
        const Result r = Dfs(n_);
        s.nodes = nodes_;
        s.verdict = r == Result::Win    ? DealVerdict::Winnable
                    : r == Result::Lose ? DealVerdict::Unwinnable
                                        : DealVerdict::GaveUp;
        if (r == Result::Win) s.taps = path_;
        return s;
    }

private:
    enum class Result { Win, Lose, Budget };

    struct Move {
        int tile;
        int score;
    };

    void Take(int t) {
        removed_[t] = 1;
        --left_[kind_[t]];
        hash_ ^= key_[t];
        for (int j : below_[t])
            --cover_[j];
        int& b = bar_[kind_[t]];
        if (b == 2) {
            b = 0;
            barSize_ -= 2;
        } else {
            ++b;
            ++barSize_;
        }
    }
    void Give(int t) {
        removed_[t] = 0;
        ++left_[kind_[t]];
        hash_ ^= key_[t];
        for (int j : below_[t])
            ++cover_[j];
        int& b = bar_[kind_[t]];
        if (b == 0) {
            b = 2;
            barSize_ += 2;
        } else {
            --b;
            --barSize_;
        }
    }
    // Tiles that `t` alone still covers: taking it uncovers them.
    int Frees(int t) const {
        int f = 0;
        for (int j : below_[t])
            if (!removed_[j] && cover_[j] == 1) ++f;
        return f;
    }
    // A tile that covers no tile left on the board.
    bool IsLeaf(int t) const {
        for (int j : below_[t])
            if (!removed_[j]) return false;
        return true;
    }

    Result Dfs(int left) {
        if (left == 0) return Result::Win;
        if (dead_.count(hash_)) return Result::Lose;
        std::vector<Move> moves;
        // Uncovered tiles of one kind that cover nothing are interchangeable: try one of them.
        std::vector<char> leafKindSeen(bar_.size(), 0);
        std::fill(free_.begin(), free_.end(), 0);
        for (int t = 0; t < n_; ++t) {
            if (removed_[t] || cover_[t] != 0) continue;
            const int k = kind_[t];
            ++free_[k];
            const bool completes = bar_[k] == 2;
            if (!completes && barSize_ + 1 >= kBarSize) continue; // fills the bar without a triple
            if (IsLeaf(t)) {
                if (leafKindSeen[k]) continue;
                leafKindSeen[k] = 1;
            }
            // Complete a triple first, then build on pairs and singles, then open the board up.
            const int score = (completes ? 1000000 : 0) + 10000 * bar_[k] + 100 * Frees(t) + covers_[t];
            moves.push_back({t, score});
        }
        // A kind whose tiles left are all uncovered, with room to take them triple by triple: taking
        // them now never hurts (its slots are free for good and nothing gets covered), so it is the only
        // move worth trying.
        for (const Move& m : moves) {
            const int k = kind_[m.tile];
            if (free_[k] == left_[k] && barSize_ + (3 - bar_[k]) - 1 < kBarSize &&
                (bar_[k] + left_[k]) % 3 == 0) {
                const Move forced = m;
                moves.assign(1, forced);
                break;
            }
        }
        std::stable_sort(moves.begin(), moves.end(),
                         [](const Move& a, const Move& b) { return a.score > b.score; });
        for (const Move& m : moves) {
            if (++nodes_ > options_.maxNodes) return Result::Budget;
            Take(m.tile);
            path_.push_back(m.tile);
            const Result r = Dfs(left - 1);
            if (r == Result::Win) return r;
            path_.pop_back();
            Give(m.tile);
            if (r == Result::Budget) return r;
        }
        dead_.insert(hash_);
        return Result::Lose;
    }

    DealSolverOptions options_;
    int n_;
    std::vector<std::vector<int>> below_; // tiles each tile covers
    std::vector<int> covers_;
    std::vector<int> cover_; // tiles left that cover each tile
    std::vector<char> removed_;
    std::vector<std::uint64_t> key_;
    std::vector<int> kind_;
    std::vector<int> bar_;
    std::vector<int> left_; // tiles left on the board per kind
    std::vector<int> free_; // of those, uncovered (this node)
    int barSize_ = 0;
    std::uint64_t hash_ = 0;
    std::int64_t nodes_ = 0;
    std::vector<int> path_;
    std::unordered_set<std::uint64_t> dead_;
};
} // namespace

bool DealCovers(const DealTile& upper, const DealTile& lower) {
    return upper.floor > lower.floor && std::fabs(upper.x - lower.x) < LEVEL_COVER_SIZE &&
           std::fabs(upper.y - lower.y) < LEVEL_COVER_SIZE;
}

DealSolution SolveDeal(const std::vector<DealTile>& tiles, const DealSolverOptions& options) {
    return Search(tiles, options).Run();
}

bool DealTapsWin(const std::vector<DealTile>& tiles, const std::vector<int>& taps) {
    const int n = static_cast<int>(tiles.size());
    std::vector<char> gone(tiles.size(), 0);
    std::vector<int> bar;
    for (int t : taps) {
        if (t < 0 || t >= n || gone[t]) return false;
        for (int j = 0; j < n; ++j)
            if (!gone[j] && DealCovers(tiles[j], tiles[t])) return false;
        gone[t] = 1;
        const int same = static_cast<int>(std::count(bar.begin(), bar.end(), tiles[t].kind));
        if (same == 2) {
            bar.erase(std::remove(bar.begin(), bar.end(), tiles[t].kind), bar.end());
        } else {
            bar.push_back(tiles[t].kind);
            if (static_cast<int>(bar.size()) >= kBarSize) return false;
        }
    }
    return bar.empty() && static_cast<int>(std::count(gone.begin(), gone.end(), 1)) == n;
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
