#include "board/DealSolver.h"

#include <algorithm>
#include <map>

// A depth-first search over taps, with a table of lost positions. A position is the set of tiles taken
// from the floors: the bar follows from it (a kind's count in the bar is its taken tiles modulo three),
// so the set alone keys the table, stored whole so that two positions are never taken for one.
//
// What the search leaves out, and why nothing it leaves out could win where what it tries could not:
// - A kind whose tiles left are all uncovered, with room in the bar to take them triple by triple: taking
//   them now is the only move tried. Any winning line still wins with them first: its other taps find
//   the same tiles uncovered and a bar without that kind.
// - Of two uncovered tiles of one kind, the one that lies over fewer tiles (over a subset of what the
//   other lies over) is not tried: swapping the two in any winning line keeps it winning, since the bar
//   is the same and what the skipped tile uncovers stays covered by the other until then.
// - A tile that lies over nothing opens no other tile, so in a winning line it can wait until the last
//   taps of its triple (the bar holds one tile of its kind less meanwhile). So it is tried only when its
//   kind's uncovered tiles can finish the triple now.
// - A position is lost at once when no kind can finish a triple before the bar fills: every kind needs
//   more tiles taken (its missing ones and all that lie over them) than the bar has room for.
// The triple search goes from triple to triple instead. Any winning line can be put in an order where
// each stretch between two finished triples holds only what that triple needs: the missing tiles of its
// kind and every tile that lies over them (a tap not needed yet can wait until after the triple: the bar
// is smaller meanwhile, and it finds the same tiles uncovered then). So one step is a kind, the tiles of
// it that finish its triple, and everything over them, taken top down; it is legal when the bar holds it
// until the triple goes and no other kind finishes on the way. Searching those steps is exhaustive and
// meets far fewer positions on a deal that cannot be won.
// Each search runs with a growing node limit, each run in another order of taps past the first: a run that
// went the wrong way early gives up soon instead of proving a huge lost corner, and what it proved lost
// stays in the table for the next run.
namespace {

constexpr int kLiveBar = BOARD_BAR_SLOTS - 1; // a tap that leaves seven without a triple loses
// Nodes of the shortest run; run i may take Luby(i) times as many.
constexpr std::int64_t kRestartNodes = 500;

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, ...
std::int64_t Luby(int i) {
    for (int k = 1;; ++k) {
        if (i == (1 << k) - 1) return std::int64_t{1} << (k - 1);
        if (i < (1 << k) - 1) return Luby(i - (1 << (k - 1)) + 1);
    }
}

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Sets of taken tiles, whole: `words` 64-bit words a set, found by hash.
class LostTable {
public:
    explicit LostTable(int words) : words_(static_cast<std::size_t>(words)) { slots_.assign(1u << 10, {}); }

    bool Contains(std::uint64_t hash, const std::uint64_t* set) const {
        for (std::size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (s.entry == 0) return false;
            if (s.hash == hash && std::equal(set, set + words_, &sets_[(s.entry - 1) * words_])) return true;
        }
    }

    void Insert(std::uint64_t hash, const std::uint64_t* set) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        sets_.insert(sets_.end(), set, set + words_);
        Place({hash, ++count_});
    }

    std::int64_t Size() const { return static_cast<std::int64_t>(count_); }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::size_t entry = 0; // 1-based index into sets_, 0 = empty
    };
    void Place(Slot slot) {
        std::size_t i = slot.hash & (slots_.size() - 1);
        while (slots_[i].entry != 0)
            i = (i + 1) & (slots_.size() - 1);
        slots_[i] = slot;
    }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.entry != 0) Place(s);
    }

    std::size_t words_;
    std::vector<Slot> slots_;
    std::vector<std::uint64_t> sets_;
    std::size_t count_ = 0;
};

class Search {
public:
    Search(const BoardModel& board, const DealSolverOptions& options)
        : options_(options), n_(board.TileCount()), words_(std::max(1, (n_ + 63) / 64)), lost_(words_) {
        // Kinds numbered densely.
        std::map<int, int> dense;
        for (int t = 0; t < n_; ++t)
            dense.emplace(board.KindOf(t), 0);
        int next = 0;
        for (auto& [kind, index] : dense)
            index = next++;
        kinds_ = next;
        kind_.resize(static_cast<std::size_t>(n_));
        tilesOfKind_.assign(static_cast<std::size_t>(kinds_), {});
        for (int t = 0; t < n_; ++t) {
            kind_[t] = dense[board.KindOf(t)];
            floor_.push_back(board.Tile(t).floor);
            tilesOfKind_[kind_[t]].push_back(t);
        }
        below_.resize(static_cast<std::size_t>(n_));
        above_.resize(static_cast<std::size_t>(n_));
        key_.resize(static_cast<std::size_t>(n_));
        for (int t = 0; t < n_; ++t) {
            below_[t] = board.Below(t);
            above_[t] = board.Above(t);
            key_[t] = Mix(static_cast<std::uint64_t>(t) * 0x100000001b3ull + 11);
        }
        // Dominance within a kind: a over b when b lies over a subset of what a lies over (the lower
        // index first among equals, so that one of them is always tried).
        dominators_.assign(static_cast<std::size_t>(n_), {});
        for (const std::vector<int>& same : tilesOfKind_)
            for (int a : same)
                for (int b : same) {
                    if (a == b) continue;
                    const std::vector<int>&ba = below_[a], &bb = below_[b];
                    if (!std::includes(ba.begin(), ba.end(), bb.begin(), bb.end())) continue;
                    if (ba.size() > bb.size() || a < b) dominators_[b].push_back(a);
                }
        // The position as it stands.
        onFloor_.assign(static_cast<std::size_t>(n_), 0);
        cover_.assign(static_cast<std::size_t>(n_), 0);
        taken_.assign(static_cast<std::size_t>(words_), 0);
        freePos_.assign(static_cast<std::size_t>(n_), -1);
        barCount_.assign(static_cast<std::size_t>(kinds_), 0);
        floorCount_.assign(static_cast<std::size_t>(kinds_), 0);
        freeCount_.assign(static_cast<std::size_t>(kinds_), 0);
        mark_.assign(static_cast<std::size_t>(n_), 0);
        std::vector<int> bar(static_cast<std::size_t>(kinds_), 0);
        for (int t = 0; t < n_; ++t) {
            if (board.OnFloor(t)) {
                onFloor_[t] = 1;
                ++floorCount_[kind_[t]];
                ++onFloors_;
            } else {
                taken_[static_cast<std::size_t>(t / 64)] |= 1ull << (t % 64);
                hash_ ^= key_[t];
                if (board.PlaceOf(t) == BoardPlace::Bar) ++bar[kind_[t]];
            }
        }
        for (int t = 0; t < n_; ++t)
            if (onFloor_[t]) {
                for (int j : below_[t])
                    ++cover_[j];
            }
        for (int t = 0; t < n_; ++t)
            if (onFloor_[t] && cover_[t] == 0) AddFree(t);
        parityBroken_ = board.Lost();
        for (int k = 0; k < kinds_; ++k) {
            if ((bar[k] + floorCount_[k]) % 3 != 0) parityBroken_ = true;
            barCount_[k] = bar[k] % 3;
            barSize_ += barCount_[k];
        }
        startFloor_ = onFloors_;
        movesAt_.resize(static_cast<std::size_t>(onFloors_) + 1);
        stepsAt_.resize(static_cast<std::size_t>(onFloors_) + 2); // a step takes one tile at least
        stepTilesAt_.resize(stepsAt_.size());
        kindSeen_.assign(static_cast<std::size_t>(kinds_), 0);
    }

    DealSolution Run() {
        DealSolution s;
        if (parityBroken_) {
            s.verdict = DealVerdict::Unwinnable;
            return s;
        }
        // Runs with a growing node limit, each in another order of taps (past the first): a run that
        // went the wrong way early gives up soon instead of proving a huge lost corner, and what it did
        // prove lost stays in the table for the next run.
        // The tap search first (it finds most lines soonest), then, for what is left, the triple
        // search, which proves a deal lost with far fewer positions; both share the lost table.
        Result r = Result::Budget;
        const std::int64_t tapNodes = options_.search == DealSearch::Taps      ? options_.maxNodes
                                      : options_.search == DealSearch::Triples ? 0
                                                                               : options_.maxNodes / 2;
        for (int run = 0; r == Result::Budget && nodes_ < tapNodes; ++run) {
            run_ = run;
            runLimit_ = std::min(tapNodes, nodes_ + kRestartNodes * Luby(run + 1));
            r = Dfs(0);
        }
        for (int run = 0; r == Result::Budget && nodes_ < options_.maxNodes; ++run) {
            run_ = run;
            runLimit_ = nodes_ + kRestartNodes * Luby(run + 1);
            r = TripleDfs(0);
        }
        s.nodes = nodes_;
        s.verdict = r == Result::Win    ? DealVerdict::Winnable
                    : r == Result::Lose ? DealVerdict::Unwinnable
                                        : DealVerdict::GaveUp;
        if (r == Result::Win) {
            s.taps = line_;
        } else {
            s.proof.deadPositions = lost_.Size() + boundCuts_;
            s.proof.boundCuts = boundCuts_;
            s.proof.mostCleared = mostCleared_;
            s.proof.farthest = farthest_;
        }
        return s;
    }

private:
    enum class Result { Win, Lose, Budget };
    struct Move {
        int tile;
        int score;
    };
    // One step of the triple search: tiles [first, first + count) of its depth's list, in tapping order.
    struct Step {
        int first;
        int count;
        int score;
    };

    void AddFree(int t) {
        freePos_[t] = static_cast<int>(free_.size());
        free_.push_back(t);
        ++freeCount_[kind_[t]];
    }
    void RemoveFree(int t) {
        const int at = freePos_[t];
        const int last = free_.back();
        free_[static_cast<std::size_t>(at)] = last;
        freePos_[last] = at;
        free_.pop_back();
        freePos_[t] = -1;
        --freeCount_[kind_[t]];
    }

    // A tap of the uncovered tile t, the bar by its counts.
    void Take(int t) {
        const int k = kind_[t];
        RemoveFree(t);
        onFloor_[t] = 0;
        --floorCount_[k];
        --onFloors_;
        taken_[static_cast<std::size_t>(t / 64)] ^= 1ull << (t % 64);
        hash_ ^= key_[t];
        for (int j : below_[t])
            if (--cover_[j] == 0) AddFree(j);
        if (barCount_[k] == 2) {
            barCount_[k] = 0;
            barSize_ -= 2;
        } else {
            ++barCount_[k];
            ++barSize_;
        }
        line_.push_back(t);
    }
    void Untake(int t) {
        const int k = kind_[t];
        line_.pop_back();
        if (barCount_[k] == 0) {
            barCount_[k] = 2;
            barSize_ += 2;
        } else {
            --barCount_[k];
            --barSize_;
        }
        for (auto j = below_[t].rbegin(); j != below_[t].rend(); ++j)
            if (cover_[*j]++ == 0) RemoveFree(*j);
        hash_ ^= key_[t];
        taken_[static_cast<std::size_t>(t / 64)] ^= 1ull << (t % 64);
        ++onFloors_;
        ++floorCount_[k];
        onFloor_[t] = 1;
        AddFree(t);
    }

    // t and every tile on the floors that lies over it, directly or not, into `out` (sorted); false when
    // they are more than `cap`.
    bool Closure(int t, int cap, std::vector<int>& out) {
        ++stamp_;
        out.clear();
        out.push_back(t);
        mark_[t] = stamp_;
        for (std::size_t i = 0; i < out.size(); ++i)
            for (int u : above_[out[i]])
                if (onFloor_[u] && mark_[u] != stamp_) {
                    if (static_cast<int>(out.size()) >= cap) return false;
                    mark_[u] = stamp_;
                    out.push_back(u);
                }
        std::sort(out.begin(), out.end());
        return true;
    }

    static int UnionSize(const std::vector<int>& a, const std::vector<int>& b) {
        int n = 0;
        std::size_t i = 0, j = 0;
        while (i < a.size() || j < b.size()) {
            if (j == b.size() || (i < a.size() && a[i] < b[j]))
                ++i;
            else if (i == a.size() || b[j] < a[i])
                ++j;
            else
                ++i, ++j;
            ++n;
        }
        return n;
    }

    // Whether some kind can finish a triple before the bar fills: its missing tiles and every tile over
    // them, taken in turn, leave the bar within seven.
    bool TripleWithinReach() {
        const int room = BOARD_BAR_SLOTS - barSize_; // taps until the bar is full, the finishing one counted
        for (int k = 0; k < kinds_; ++k) {
            const int need = 3 - barCount_[k];
            if (floorCount_[k] > 0 && need <= room && freeCount_[k] >= need) return true;
        }
        std::vector<std::vector<int>>& sets = closures_;
        for (int k = 0; k < kinds_; ++k) {
            const int need = 3 - barCount_[k];
            if (floorCount_[k] == 0 || need > room) continue;
            int found = 0;
            for (int t : tilesOfKind_[k]) {
                if (!onFloor_[t]) continue;
                if (sets.size() <= static_cast<std::size_t>(found)) sets.emplace_back();
                if (Closure(t, room, sets[found])) ++found;
            }
            if (found < need) continue;
            if (need == 1) return true;
            for (int a = 0; a < found; ++a)
                for (int b = a + 1; b < found; ++b) {
                    if (need == 2) {
                        if (UnionSize(sets[a], sets[b]) <= room) return true;
                        continue;
                    }
                    merged_.clear();
                    std::set_union(sets[a].begin(), sets[a].end(), sets[b].begin(), sets[b].end(),
                                   std::back_inserter(merged_));
                    if (static_cast<int>(merged_.size()) > room) continue;
                    for (int c = b + 1; c < found; ++c)
                        if (UnionSize(merged_, sets[c]) <= room) return true;
                }
        }
        return false;
    }

    // Tiles of a whole kind left on the floors, all uncovered, with room to take them: one of them.
    int ForcedTap() const {
        for (int t : free_) {
            const int k = kind_[t];
            if (freeCount_[k] == floorCount_[k] && barSize_ + 2 - barCount_[k] <= kLiveBar) return t;
        }
        return -1;
    }

    bool Dominated(int t) const {
        for (int a : dominators_[t])
            if (onFloor_[a] && cover_[a] == 0) return true;
        return false;
    }

    // Tiles that t alone still covers: taking it uncovers them.
    int Opens(int t) const {
        int f = 0;
        for (int j : below_[t])
            if (cover_[j] == 1) ++f;
        return f;
    }

    // Adds the step that takes `tiles` for a triple of `kind`, when it is one: exactly the kind's missing
    // tiles among them, and no other kind finished on the way.
    void AddStep(int kind, const std::vector<int>& tiles, std::vector<Step>& steps, std::vector<int>& list) {
        bool ok = true;
        int ofKind = 0;
        for (int t : tiles) {
            const int j = kind_[t];
            if (j == kind) {
                ++ofKind;
            } else if (barCount_[j] + ++kindSeen_[j] > 2) {
                ok = false;
            }
        }
        for (int t : tiles)
            kindSeen_[kind_[t]] = 0;
        if (!ok || ofKind != 3 - barCount_[kind]) return;
        Step step{static_cast<int>(list.size()), static_cast<int>(tiles.size()), 0};
        list.insert(list.end(), tiles.begin(), tiles.end());
        // Top down, so each tile is uncovered when its turn comes; the lowest floor of the step holds only
        // tiles of the kind (everything else lies over one of them), so the last tap finishes the triple.
        std::sort(list.begin() + step.first, list.end(),
                  [this](int a, int b) { return floor_[a] != floor_[b] ? floor_[a] > floor_[b] : a < b; });
        // Fewest tiles first (the bar grows by the step's tiles less three), then the kinds already in the
        // bar; later runs shuffle steps of one size.
        step.score = -1000000 * step.count + 1000 * barCount_[kind];
        if (run_ > 0)
            step.score += static_cast<int>(Mix(key_[list[step.first + step.count - 1]] * 31 + tiles.size() +
                                               static_cast<std::uint64_t>(run_) * 0x9e37ull) %
                                           1000000);
        steps.push_back(step);
    }

    // Every step from here; none when no triple can be finished before the bar fills.
    void TripleSteps(std::vector<Step>& steps, std::vector<int>& list) {
        steps.clear();
        list.clear();
        const int room = BOARD_BAR_SLOTS - barSize_; // taps until the bar is full, the finishing one counted
        for (int k = 0; k < kinds_; ++k) {
            const int need = 3 - barCount_[k];
            if (floorCount_[k] == 0 || freeCount_[k] != floorCount_[k] || barSize_ + 2 - barCount_[k] >= 7)
                continue;
            picked_.clear();
            for (int t : tilesOfKind_[k])
                if (onFloor_[t] && static_cast<int>(picked_.size()) < need) picked_.push_back(t);
            AddStep(k, picked_, steps, list);
            return;
        }
        for (int k = 0; k < kinds_; ++k) {
            const int need = 3 - barCount_[k];
            if (floorCount_[k] == 0 || need > room) continue;
            int found = 0;
            for (int t : tilesOfKind_[k]) {
                if (!onFloor_[t] || cover_[t] >= room) continue; // more than room over it
                if (closures_.size() <= static_cast<std::size_t>(found)) closures_.emplace_back();
                if (Closure(t, room, closures_[found])) ++found;
            }
            if (found < need) continue;
            for (int a = 0; a < found; ++a) {
                if (need == 1) {
                    AddStep(k, closures_[a], steps, list);
                    continue;
                }
                for (int b = a + 1; b < found; ++b) {
                    pair_.clear();
                    std::set_union(closures_[a].begin(), closures_[a].end(), closures_[b].begin(),
                                   closures_[b].end(), std::back_inserter(pair_));
                    if (static_cast<int>(pair_.size()) > room) continue;
                    if (need == 2) {
                        AddStep(k, pair_, steps, list);
                        continue;
                    }
                    for (int c = b + 1; c < found; ++c) {
                        triple_.clear();
                        std::set_union(pair_.begin(), pair_.end(), closures_[c].begin(), closures_[c].end(),
                                       std::back_inserter(triple_));
                        if (static_cast<int>(triple_.size()) <= room) AddStep(k, triple_, steps, list);
                    }
                }
            }
        }
        std::sort(steps.begin(), steps.end(), [&list](const Step& a, const Step& b) {
            if (a.score != b.score) return a.score > b.score;
            return std::lexicographical_compare(list.begin() + a.first, list.begin() + a.first + a.count,
                                                list.begin() + b.first, list.begin() + b.first + b.count);
        });
    }

    Result TripleDfs(std::size_t depth) {
        if (onFloors_ == 0) return Result::Win;
        if (lost_.Contains(hash_, taken_.data())) return Result::Lose;
        if (startFloor_ - onFloors_ > mostCleared_) {
            mostCleared_ = startFloor_ - onFloors_;
            farthest_ = line_;
        }
        std::vector<Step>& steps = stepsAt_[depth];
        std::vector<int>& list = stepTilesAt_[depth];
        TripleSteps(steps, list);
        if (steps.empty()) {
            ++boundCuts_; // cheaper to see again than to keep
            return Result::Lose;
        }
        for (const Step& step : steps) {
            if (nodes_ >= options_.maxNodes || nodes_ >= runLimit_) return Result::Budget;
            nodes_ += step.count;
            for (int i = 0; i < step.count; ++i)
                Take(list[static_cast<std::size_t>(step.first + i)]);
            const Result r = TripleDfs(depth + 1);
            if (r == Result::Win) return r;
            for (int i = step.count - 1; i >= 0; --i)
                Untake(list[static_cast<std::size_t>(step.first + i)]);
            if (r == Result::Budget) return r;
        }
        lost_.Insert(hash_, taken_.data());
        return Result::Lose;
    }

    Result Dfs(std::size_t depth) {
        if (onFloors_ == 0) return Result::Win;
        if (lost_.Contains(hash_, taken_.data())) return Result::Lose;
        if (startFloor_ - onFloors_ > mostCleared_) {
            mostCleared_ = startFloor_ - onFloors_;
            farthest_ = line_;
        }
        if (!TripleWithinReach()) {
            ++boundCuts_; // cheaper to see again than to keep
            return Result::Lose;
        }
        std::vector<Move>& moves = movesAt_[depth]; // one list a depth, kept between nodes
        moves.clear();
        const int forced = ForcedTap();
        if (forced >= 0) {
            moves.push_back({forced, 0});
        } else {
            for (int t : free_) {
                const int k = kind_[t];
                const int inBar = barCount_[k];
                const bool finishes = inBar == 2;
                if (!finishes && barSize_ + 1 > kLiveBar) continue;
                if (below_[t].empty() && !finishes && freeCount_[k] < 3 - inBar) continue;
                if (freeCount_[k] > 1 && Dominated(t)) continue;
                // Finish a triple first, then build on pairs and singles, then open the board up; later
                // runs shuffle the taps that are alike by those measures.
                int score = (finishes ? 100000000 : 0) + 1000000 * inBar +
                            1000 * (100 * Opens(t) + static_cast<int>(below_[t].size()));
                if (run_ > 0)
                    score += static_cast<int>(Mix(key_[t] + static_cast<std::uint64_t>(run_)) % 300000);
                moves.push_back({t, score});
            }
            std::sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
                return a.score != b.score ? a.score > b.score : a.tile < b.tile;
            });
        }
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (nodes_ >= options_.maxNodes || nodes_ >= runLimit_) return Result::Budget;
            ++nodes_;
            const int t = moves[i].tile;
            Take(t);
            const Result r = Dfs(depth + 1);
            if (r == Result::Win) return r;
            Untake(t);
            if (r == Result::Budget) return r;
        }
        lost_.Insert(hash_, taken_.data());
        return Result::Lose;
    }

    DealSolverOptions options_;
    int n_;
    int words_;
    int kinds_ = 0;
    // Layout.
    std::vector<int> kind_, floor_;
    std::vector<std::vector<int>> tilesOfKind_, below_, above_;
    std::vector<std::uint64_t> key_;
    std::vector<std::vector<int>> dominators_; // per tile: the tiles of its kind that dominate it
    // Position.
    std::vector<char> onFloor_;
    std::vector<int> cover_;
    std::vector<std::uint64_t> taken_;
    std::uint64_t hash_ = 0;
    std::vector<int> free_, freePos_;
    std::vector<int> barCount_, floorCount_, freeCount_;
    int barSize_ = 0;
    int onFloors_ = 0;
    int startFloor_ = 0;
    bool parityBroken_ = false;
    std::vector<int> line_;
    // Search.
    LostTable lost_;
    std::int64_t nodes_ = 0;
    std::int64_t runLimit_ = 0;
    int run_ = 0;
    std::int64_t boundCuts_ = 0;
    int mostCleared_ = 0;
    std::vector<int> farthest_;
    std::vector<std::vector<Move>> movesAt_;
    std::vector<int> mark_;
    int stamp_ = 0;
    std::vector<int> kindSeen_;
    std::vector<std::vector<Step>> stepsAt_;
    std::vector<std::vector<int>> stepTilesAt_;
    std::vector<int> pair_, triple_, picked_;
    std::vector<std::vector<int>> closures_;
    std::vector<int> merged_;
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
