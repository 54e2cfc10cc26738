#pragma once
// The board's rules as plain data (no engine objects, no clock): where the tiles lie and which lie over
// which, tap legality, where a tile joins the slot bar, matches, the end of the level, undo, shuffle,
// revive and the hint search. Moves go in and events come out; the board's scene objects animate the
// events, while the bot, the solver and fair deals play the model alone.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/BoardGeometry.h"

// Places in the slot bar.
constexpr int BOARD_BAR_SLOTS = 7;

// One tile of a deal: its floor (0 = bottom), its centre in the board's space (floor offset included,
// world units) and its kind (Config.ITEM_TYPE as a number).
struct BoardTile {
    int floor = 0;
    float x = 0;
    float y = 0;
    int kind = 0;
};

enum class BoardPlace : std::uint8_t { Floor, Bar, Gone };

// What a move did, in order, for the scene to animate.
struct BoardEvent {
    enum class Type : std::uint8_t {
        ToSlot,  // `tile` joined the bar at `slot`; the entries from `slot` on moved one place right
        Matched, // `tile` left the bar from `slot` in a triple of `kind` (one event per tile, left first)
        NoMatch, // a landing of `kind` found no triple
        Won,     // a match left the floors empty
        Lost,    // a landing without a match left the bar full with no triple in it
        ToFloor, // `tile` went back to its floor from `slot` (undo, revive)
        NewKind, // `tile` shows `kind` now (shuffle)
    };
    Type type = Type::NoMatch;
    int tile = -1;
    int slot = -1;
    int kind = 0;
};
using BoardEvents = std::vector<BoardEvent>;

// A uniform random integer in [0, n). The game passes its seeded engine draw, tools their own generator.
using BoardDraw = std::function<int(int n)>;

// Up to seven tiles in order: the bar, or the bar's entries in joining order.
struct BoardSlots {
    std::array<int, BOARD_BAR_SLOTS> at{};
    int size = 0;

    const int* begin() const { return at.data(); }
    const int* end() const { return at.data() + size; }
    int operator[](int i) const { return at[static_cast<std::size_t>(i)]; }
    bool empty() const { return size == 0; }
    int back() const { return at[static_cast<std::size_t>(size - 1)]; }
    // Index of `tile`, -1 when absent.
    int Find(int tile) const;
    void Insert(int index, int tile);
    void Erase(int index);
};

class BoardModel {
public:
    BoardModel() = default;
    // Every tile on its floor, the bar empty. Tiles keep their index; board order is by floor, then index.
    explicit BoardModel(const std::vector<BoardTile>& tiles);

    // The cover rule, the one place it is written: `upper` lies over `lower` when it stands on a higher
    // floor and their cover detectors (LEVEL_COVER_SIZE square) overlap.
    static bool Covers(const BoardTile& upper, const BoardTile& lower);

    // Layout (fixed for the model's life; copies share it).
    int TileCount() const { return static_cast<int>(kind_.size()); }
    // Kind as dealt; KindOf is the kind now.
    const BoardTile& Tile(int t) const { return layout_->tiles[static_cast<std::size_t>(t)]; }
    // Tiles that lie over t, wherever they are now.
    const std::vector<int>& Above(int t) const { return layout_->above[static_cast<std::size_t>(t)]; }
    // Tiles that t lies over.
    const std::vector<int>& Below(int t) const { return layout_->below[static_cast<std::size_t>(t)]; }

    // State.
    int KindOf(int t) const { return kind_[static_cast<std::size_t>(t)]; }
    BoardPlace PlaceOf(int t) const { return place_[static_cast<std::size_t>(t)]; }
    bool OnFloor(int t) const { return PlaceOf(t) == BoardPlace::Floor; }
    // Tiles on the floors that lie over t.
    int CoverCount(int t) const { return cover_[static_cast<std::size_t>(t)]; }
    // On its floor with nothing over it.
    bool IsFree(int t) const { return OnFloor(t) && CoverCount(t) == 0; }
    // A tap takes t: free, and the bar has room.
    bool CanTap(int t) const { return IsFree(t) && BarHasRoom(); }
    // The bar left to right, tiles on their way in included.
    const BoardSlots& Bar() const { return bar_; }
    // The bar's entries in the order they joined: undo takes the last.
    const BoardSlots& UndoOrder() const { return undo_; }
    int BarSize() const { return bar_.size; }
    bool BarHasRoom() const { return bar_.size < BOARD_BAR_SLOTS; }
    // Entries of `kind` in the bar.
    int BarCount(int kind) const {
        const std::size_t k = static_cast<std::size_t>(KindSlot(kind));
        return k < barCount_.size() ? barCount_[k] : 0;
    }
    // The slot a tile of `kind` joins: right behind the last of its kind, else at the end.
    int SlotFor(int kind) const;
    int TilesOnFloors() const { return onFloors_; }
    // Tiles of `kind` on the floors.
    int FloorCount(int kind) const {
        const std::size_t k = static_cast<std::size_t>(KindSlot(kind));
        return k < floorCount_.size() ? floorCount_[k] : 0;
    }
    bool FloorsEmpty() const { return onFloors_ == 0; }
    // Seven entries and no triple among them (no match on its way that would free the bar).
    bool BarStuck() const;
    bool Won() const { return FloorsEmpty() && bar_.empty(); }
    bool Lost() const { return BarStuck(); }
    // Tiles on the floors: floors bottom first, each in its order (a tile back from the bar goes last).
    std::vector<int> BoardOrder() const;
    // Which tiles have left the floors, as a hash: the same set gives the same key.
    std::uint64_t RemovedKey() const { return removedKey_; }
    // The taps made with Tap since the last move of another kind, in order.
    const std::vector<int>& Line() const { return line_; }

    // Moves of the game's two steps (a tile flies, then lands).
    // Puts t into the bar at SlotFor (a tap or a hint; a covered tile too): the slot, or -1 when t is
    // not on a floor or the bar is full.
    int Take(int t, BoardEvents* events = nullptr);
    // A tile of t's kind has landed: the leftmost three of that kind leave the bar, or no match.
    void Land(int t, BoardEvents* events = nullptr);

    // A player's tap, taken and landed at once (bots, solvers, replays): false when t is not free or the
    // bar is full. Retract takes the last of these back exactly, matches included.
    bool Tap(int t, BoardEvents* events = nullptr);
    void Retract();

    // Power-ups and revive.
    // The last entry of UndoOrder back to its floor: the tile, or -1 when the bar has none.
    int Undo(BoardEvents* events = nullptr);
    // Every entry back, last joined first.
    void UndoAll(BoardEvents* events = nullptr);
    // The floors' kinds drawn into a random order over the floors' tiles (board order, one draw per
    // tile from the tiles left); every tile keeps its place.
    void Shuffle(const BoardDraw& draw, BoardEvents* events = nullptr);
    // After a loss: the bar back onto the floors, then a shuffle.
    void Revive(const BoardDraw& draw, BoardEvents* events = nullptr);

    // The hint search: up to three tiles to send to the bar. `uncovered` (by tile) says which floor
    // tiles count as uncovered; without it, the free ones.
    // `trace`, when given, learns whether the search got to its last step (one more for a pair, with six
    // or more in the bar) and which pair's kind it looked for there (-1: none).
    struct SuggestTrace {
        bool pairStep = false;
        int pairKind = -1;
    };
    std::vector<int> Suggest() const;
    std::vector<int> Suggest(const std::vector<char>& uncovered, SuggestTrace* trace = nullptr) const;

    // Gives t another kind (a deal drawn again, a test's fixture).
    void SetKind(int t, int kind);

private:
    struct Layout {
        std::vector<BoardTile> tiles;
        std::vector<std::vector<int>> above, below;
        std::vector<std::uint64_t> keys;
    };
    // What Retract needs to take a tap back.
    struct Step {
        int tile = -1;
        int barCount = 0;
        BoardSlots bar, undo;
        std::array<int, 3> matched{};
        int matchedCount = 0;
    };

    static int KindSlot(int kind) { return kind < 0 ? 0 : kind; }
    int& BarCountRef(int kind);
    int& FloorCountRef(int kind);
    // t leaves its floor for `place` / comes back to it: covers, counts and the key follow.
    void LeaveFloor(int t, BoardPlace place);
    void BackToFloor(int t);
    int LandKind(int kind, BoardEvents* events, Step* step);
    void ForgetSteps();

    std::shared_ptr<const Layout> layout_;
    std::vector<int> kind_;
    std::vector<BoardPlace> place_;
    std::vector<int> cover_;
    std::vector<int> order_; // every tile, in board order
    std::vector<int> barCount_, floorCount_;
    BoardSlots bar_, undo_;
    int onFloors_ = 0;
    std::uint64_t removedKey_ = 0;
    std::vector<int> line_;
    std::vector<Step> steps_;
};
