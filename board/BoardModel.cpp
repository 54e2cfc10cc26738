/*
 * Plays the board's rules on plain tile indices. The constructor turns a deal into a shared layout
 * of which tile lies over which; moves then update places, cover counts, counts by kind and two
 * seven-place lists, the bar and its joining order. A tile goes from floor to bar (Take, or Tap,
 * which also lands it), then leaves in a triple or returns by Undo. Tap records a step so that
 * Retract can rewind it, and Take, Land, Undo and Shuffle drop those steps. Suggest only reads
 * this state, so a hint changes nothing until its tiles are taken.
 */
#include "board/BoardModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Spreads a small number over all 64 bits. Every step is invertible, so different inputs give
// different outputs and no two tiles share a key.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Tiles grouped by kind, kinds in the order first met (the hint's two maps).
struct ByKind {
    std::vector<std::pair<int, std::vector<int>>> entries;
    void Add(int kind, int tile) {
        for (auto& e : entries)
            if (e.first == kind) {
                e.second.push_back(tile);
                return;
            }
        entries.push_back({kind, {tile}});
    }
    // A kind without tiles yields one shared empty list, so callers can test size() and the
    // reference outlives the call.
    const std::vector<int>& List(int kind) const {
        static const std::vector<int> none;
        for (const auto& e : entries)
            if (e.first == kind) return e.second;
        return none;
    }
};

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}
} // namespace

// Only the first `size` places count: those behind them hold zeros or leftovers that could pass
// for real tiles.
int BoardSlots::Find(int tile) const {
    for (int i = 0; i < size; ++i)
        if (at[static_cast<std::size_t>(i)] == tile) return i;
    return -1;
}

// Shifts from the right end so that no entry is overwritten before it is copied. Nothing is
// checked here: the caller must ensure a free place and an index within 0..size.
void BoardSlots::Insert(int index, int tile) {
    for (int i = size; i > index; --i)
        at[static_cast<std::size_t>(i)] = at[static_cast<std::size_t>(i - 1)];
    at[static_cast<std::size_t>(index)] = tile;
    ++size;
}

void BoardSlots::Erase(int index) {
    for (int i = index; i + 1 < size; ++i)
        at[static_cast<std::size_t>(i)] = at[static_cast<std::size_t>(i + 1)];
    --size;
}

// Any higher floor counts, not just the next one, and both comparisons are strict. With equal y,
// centres at x 0 and 1.2 do not cover (1.2 < 1.1 fails), while 0 and 0.6 do.
bool BoardModel::Covers(const BoardTile& upper, const BoardTile& lower) {
    return upper.floor > lower.floor && std::fabs(upper.x - lower.x) < LEVEL_COVER_SIZE &&
           std::fabs(upper.y - lower.y) < LEVEL_COVER_SIZE;
}

BoardModel::BoardModel(const std::vector<BoardTile>& tiles) {
    auto layout = std::make_shared<Layout>();
    const int n = static_cast<int>(tiles.size());
    layout->tiles = tiles;
    layout->above.resize(tiles.size());
    layout->below.resize(tiles.size());
    layout->keys.resize(tiles.size());
    // Sorted by x, a tile is compared only with the tiles whose x lies within a cover's width.
    std::vector<int> byX(tiles.size());
    for (int i = 0; i < n; ++i)
        byX[static_cast<std::size_t>(i)] = i;
    std::sort(byX.begin(), byX.end(), [&](int a, int b) { return tiles[a].x < tiles[b].x; });
    // The inner loop can stop at the first gap of 1.1 or more, because x ascends and later gaps
    // are no smaller.
    for (std::size_t a = 0; a < byX.size(); ++a)
        for (std::size_t b = a + 1; b < byX.size() && tiles[byX[b]].x - tiles[byX[a]].x < LEVEL_COVER_SIZE;
             ++b) {
            const int i = byX[a], j = byX[b];
            if (Covers(tiles[i], tiles[j])) {
                layout->above[j].push_back(i);
                layout->below[i].push_back(j);
            } else if (Covers(tiles[j], tiles[i])) {
                layout->above[i].push_back(j);
                layout->below[j].push_back(i);
            }
        }
    for (int i = 0; i < n; ++i) {
        // std::sort leaves tiles of equal x in no promised order, so the lists are put in index
        // order to give a fixed result.
        std::sort(layout->above[i].begin(), layout->above[i].end());
        std::sort(layout->below[i].begin(), layout->below[i].end());
        layout->keys[i] = Mix(static_cast<std::uint64_t>(i) * 0x100000001b3ull + 7);
    }
    kind_.resize(tiles.size());
    place_.assign(tiles.size(), BoardPlace::Floor);
    cover_.resize(tiles.size());
    order_.resize(tiles.size());
    for (int i = 0; i < n; ++i) {
        kind_[i] = KindSlot(tiles[i].kind);
        ++FloorCountRef(kind_[i]);
        // Every tile starts on its floor, so everything above it counts as a cover.
        cover_[i] = static_cast<int>(layout->above[i].size());
        order_[i] = i;
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return tiles[a].floor < tiles[b].floor; });
    onFloors_ = n;
    layout_ = std::move(layout);
}

// Grows the table on demand. Use the reference at once: a later call with a larger kind may move
// the storage.
int& BoardModel::BarCountRef(int kind) {
    const std::size_t k = static_cast<std::size_t>(KindSlot(kind));
    if (k >= barCount_.size()) barCount_.resize(k + 1, 0);
    return barCount_[k];
}

int& BoardModel::FloorCountRef(int kind) {
    const std::size_t k = static_cast<std::size_t>(KindSlot(kind));
    if (k >= floorCount_.size()) floorCount_.resize(k + 1, 0);
    return floorCount_[k];
}

// Searching from the right keeps equal kinds side by side: with kinds 5,5,8,2 in the bar, a new 5
// gets slot 2 and a new 9 gets slot 4.
int BoardModel::SlotFor(int kind) const {
    for (int i = bar_.size - 1; i >= 0; --i)
        if (KindOf(bar_[i]) == KindSlot(kind)) return i + 1;
    return bar_.size;
}

bool BoardModel::BarStuck() const {
    if (bar_.size < BOARD_BAR_SLOTS) return false;
    for (int t : bar_)
        if (BarCount(KindOf(t)) == 3) return false;
    return true;
}

std::vector<int> BoardModel::BoardOrder() const {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(onFloors_));
    for (int t : order_)
        if (OnFloor(t)) out.push_back(t);
    return out;
}

// Lowers the cover count of every tile beneath, even one already off its floor, so the count is
// right if that tile returns. XOR makes the key independent of the order of leaving, and the same
// XOR in BackToFloor cancels it.
void BoardModel::LeaveFloor(int t, BoardPlace place) {
    place_[t] = place;
    --FloorCountRef(kind_[t]);
    --onFloors_;
    removedKey_ ^= layout_->keys[t];
    for (int j : Below(t))
        --cover_[j];
}

void BoardModel::BackToFloor(int t) {
    place_[t] = BoardPlace::Floor;
    ++FloorCountRef(kind_[t]);
    ++onFloors_;
    removedKey_ ^= layout_->keys[t];
    for (int j : Below(t))
        ++cover_[j];
}

// A step holds whole copies of the bar, and restoring one would wipe out a move made since, so
// such moves drop the steps and the line together.
void BoardModel::ForgetSteps() {
    steps_.clear();
    line_.clear();
}

int BoardModel::Take(int t, BoardEvents* events) {
    ForgetSteps();
    // The range check must come before OnFloor, which indexes without one. It also rejects every
    // index on a default-built model, which has no layout.
    if (t < 0 || t >= TileCount() || !OnFloor(t) || !BarHasRoom()) return -1;
    const int slot = SlotFor(kind_[t]);
    bar_.Insert(slot, t);
    undo_.Insert(undo_.size, t);
    ++BarCountRef(kind_[t]);
    LeaveFloor(t, BoardPlace::Bar);
    if (events) events->push_back({BoardEvent::Type::ToSlot, t, slot, kind_[t]});
    return slot;
}

int BoardModel::LandKind(int kind, BoardEvents* events, Step* step) {
    int found[3];
    int n = 0;
    // With fewer than three of the kind the loop ends at once and n stays 0. The three are
    // collected before any is erased, since erasing shifts the entries being walked.
    for (int i = 0; i < bar_.size && n < 3 && BarCount(kind) >= 3; ++i)
        if (KindOf(bar_[i]) == kind) found[n++] = bar_[i];
    if (n < 3) {
        if (events) {
            events->push_back({BoardEvent::Type::NoMatch, -1, -1, kind});
            if (BarStuck()) events->push_back({BoardEvent::Type::Lost});
        }
        return 0;
    }
    for (int k = 0; k < 3; ++k) {
        const int t = found[k];
        // Looked up afresh for each tile, so the event carries the index at that moment: a triple
        // in slots 2, 3 and 4 reports slot 2 three times.
        const int slot = bar_.Find(t);
        bar_.Erase(slot);
        const int u = undo_.Find(t);
        if (u >= 0) undo_.Erase(u);
        place_[t] = BoardPlace::Gone;
        --BarCountRef(kind);
        if (step) step->matched[static_cast<std::size_t>(k)] = t;
        if (events) events->push_back({BoardEvent::Type::Matched, t, slot, kind});
    }
    if (step) step->matchedCount = 3;
    if (events && FloorsEmpty()) events->push_back({BoardEvent::Type::Won});
    return 3;
}

void BoardModel::Land(int t, BoardEvents* events) {
    ForgetSteps();
    if (t < 0 || t >= TileCount()) return;
    LandKind(kind_[t], events, nullptr);
}

bool BoardModel::Tap(int t, BoardEvents* events) {
    if (t < 0 || t >= TileCount() || !CanTap(t)) return false;
    // The snapshot must be taken before the bar changes. The reference stays valid through
    // LandKind, which adds no steps.
    Step& step = steps_.emplace_back();
    step.tile = t;
    step.barCount = BarCount(kind_[t]);
    step.bar = bar_;
    step.undo = undo_;
    const int slot = SlotFor(kind_[t]);
    bar_.Insert(slot, t);
    undo_.Insert(undo_.size, t);
    ++BarCountRef(kind_[t]);
    LeaveFloor(t, BoardPlace::Bar);
    if (events) events->push_back({BoardEvent::Type::ToSlot, t, slot, kind_[t]});
    LandKind(kind_[t], events, &step);
    line_.push_back(t);
    return true;
}

void BoardModel::Retract() {
    if (steps_.empty()) return;
    const Step& step = steps_.back();
    line_.pop_back();
    // The tapped tile may be among the matched ones, so they all go to Bar first and BackToFloor
    // then corrects that tile; in the reverse order it would be left marked as in the bar. One
    // count is enough to restore, as a tap changes the bar count of its own kind alone.
    for (int k = 0; k < step.matchedCount; ++k)
        place_[step.matched[static_cast<std::size_t>(k)]] = BoardPlace::Bar;
    bar_ = step.bar;
    undo_ = step.undo;
    BarCountRef(kind_[step.tile]) = step.barCount;
    BackToFloor(step.tile);
    // Popped last, because `step` refers into this vector.
    steps_.pop_back();
}

int BoardModel::Undo(BoardEvents* events) {
    ForgetSteps();
    if (undo_.empty()) return -1;
    const int t = undo_.back();
    undo_.Erase(undo_.size - 1);
    const int slot = bar_.Find(t);
    if (slot >= 0) bar_.Erase(slot);
    --BarCountRef(kind_[t]);
    BackToFloor(t);
    // Last of its floor in board order.
    order_.erase(std::find(order_.begin(), order_.end(), t));
    const int floor = Tile(t).floor;
    auto at = std::find_if(order_.begin(), order_.end(), [&](int o) { return Tile(o).floor > floor; });
    order_.insert(at, t);
    if (events) events->push_back({BoardEvent::Type::ToFloor, t, slot, kind_[t]});
    return t;
}

void BoardModel::UndoAll(BoardEvents* events) {
    // Ends because each Undo shortens the joining order by one entry.
    while (Undo(events) >= 0) {
    }
}

void BoardModel::Shuffle(const BoardDraw& draw, BoardEvents* events) {
    ForgetSteps();
    const std::vector<int> tiles = BoardOrder();
    std::vector<int> copy = tiles;
    std::vector<int> kinds;
    kinds.reserve(tiles.size());
    // Drawing without putting back keeps the number of each kind: kinds 4,9,2 with draws 1,1,0
    // become 9,2,4. The clamp keeps a stray draw in range. All draws finish before SetKind, which
    // changes the kinds read here.
    while (!copy.empty()) {
        const int n = static_cast<int>(copy.size());
        const int r = std::clamp(draw(n), 0, n - 1);
        kinds.push_back(kind_[copy[r]]);
        copy.erase(copy.begin() + r);
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        SetKind(tiles[i], kinds[i]);
        if (events) events->push_back({BoardEvent::Type::NewKind, tiles[i], -1, kinds[i]});
    }
}

void BoardModel::Revive(const BoardDraw& draw, BoardEvents* events) {
    // Undoing first lets the bar's kinds join the shuffle; matched tiles stay gone.
    UndoAll(events);
    Shuffle(draw, events);
}

void BoardModel::SetKind(int t, int kind) {
    kind = KindSlot(kind);
    const int old = kind_[t];
    if (old == kind) return;
    if (OnFloor(t)) {
        --FloorCountRef(old);
        ++FloorCountRef(kind);
    } else if (PlaceOf(t) == BoardPlace::Bar) {
        --BarCountRef(old);
        ++BarCountRef(kind);
    }
    // A tile gone from the board is in neither count, so only its kind changes.
    kind_[t] = kind;
}

std::vector<int> BoardModel::Suggest() const {
    std::vector<char> uncovered(kind_.size(), 0);
    for (int t = 0; t < TileCount(); ++t)
        uncovered[t] = IsFree(t) ? 1 : 0;
    return Suggest(uncovered);
}

std::vector<int> BoardModel::Suggest(const std::vector<char>& uncovered, SuggestTrace* trace) const {
    // The board walked backwards: each kind's list starts with its tile that comes last in board order.
    const std::vector<int> order = BoardOrder();
    ByKind open, all;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int t = *it;
        // A tile beyond the end of `uncovered` counts as covered.
        if (static_cast<std::size_t>(t) < uncovered.size() && uncovered[t]) open.Add(KindOf(t), t);
        all.Add(KindOf(t), t);
    }
    const int B = bar_.size;
    // Completing a kind of the bar from uncovered tiles; the walk ends at the first kind met twice.
    if (B >= 1) {
        std::vector<int> examined;
        for (int entry : bar_) {
            const int k = KindOf(entry);
            // With bar kinds 5,5,8 and no uncovered 5, the second 5 ends the walk and 8 is not
            // tried.
            if (Contains(examined, k)) break;
            examined.push_back(k);
            const int c = BarCount(k);
            const std::vector<int>& U = open.List(k);
            // The limits on B leave room for what is missing: one tile with up to six entries, two
            // with up to five.
            if (c == 2 && B <= 6 && U.size() >= 1) return {U[0]};
            if (c == 1 && B <= 5 && U.size() >= 2) return {U[0], U[1]};
        }
    }
    // A fresh triple, uncovered first.
    if (B <= 4) {
        for (const auto& [k, U] : open.entries)
            if (U.size() >= 3) return {U[0], U[1], U[2]};
        // Covered tiles are allowed here, those latest in board order first.
        for (const auto& [k, A] : all.entries)
            if (A.size() >= 3) return {A[0], A[1], A[2]};
        return {};
    }
    // Two more for the first kind of the bar that has two left anywhere: the two first in board order.
    if (B == 5) {
        for (int entry : bar_) {
            const std::vector<int>& A = all.List(KindOf(entry));
            // The lists run backwards, so their tail is first in board order: a list 9,6,2 gives
            // 2, then 6.
            if (A.size() >= 2) return {A[A.size() - 1], A[A.size() - 2]};
        }
        return {};
    }
    // One more for a pair, covered or not.
    if (trace) trace->pairStep = true;
    std::vector<int> examined;
    for (int entry : bar_) {
        const int k = KindOf(entry);
        // When a pair's entries stand side by side, the second ends the search, so a pair with
        // none left on the floors gives an empty hint and later pairs are not tried.
        if (Contains(examined, k)) return {};
        examined.push_back(k);
        if (BarCount(k) == 2) {
            if (trace) trace->pairKind = k;
            const std::vector<int>& A = all.List(k);
            if (!A.empty()) return {A.back()};
        }
    }
    return {};
}
