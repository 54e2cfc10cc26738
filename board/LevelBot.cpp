#include "board/LevelBot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/FairDeal.h"
#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "board/ItemTileSlot.h"
#include "board/LevelFile.h"
#include "engine/engine.h"
#include "engine/pointer_input.h"
#include "engine/transform.h"
#include "state/Config.h"

namespace {
using State = Config::ITEMTILE_STATE;
constexpr int kBarSize = 7;
// Longest a single move may take to land before the bot stops waiting, seconds.
constexpr double kLandTimeout = 3.0;

// Tiles per kind. Kinds are 1 to 20 (ItemData's table; 0: none), so a small array does: a map cost an
// allocation per kind on every look.
struct KindCounts {
    static constexpr int kSize = 32;
    std::array<int, kSize> n{};
    static int Slot(int kind) { return kind >= 0 && kind < kSize ? kind : 0; }
    int& operator[](int kind) { return n[Slot(kind)]; }
    int operator[](int kind) const { return n[Slot(kind)]; }
};

// What the player sees: the bar's count per kind and the uncovered tiles per kind.
struct View {
    KindCounts bar;
    int barSize = 0;
    KindCounts open;
    std::vector<int> tappable; // model tiles, in board order
    std::vector<int> freed;    // per tappable tile: the covered tiles only it still lies on
};

// Whether the bar holds two of some kind (a shuffle may bring its third up).
bool BarHoldsAPair(const View& v) {
    for (int count : v.bar.n)
        if (count == 2) return true;
    return false;
}

// The view of a board whose tiles `order` (board order) stand on the floors, `tappable` (by tile) of them
// uncovered; covers are the model's, counted among the tiles standing (`standingOnFloors`: exactly the
// model's tiles on the floors).
View Look(const BoardModel& board, const std::vector<int>& order, const std::vector<char>& tappable,
          bool standingOnFloors) {
    View v;
    for (int t : board.Bar()) {
        ++v.barSize;
        ++v.bar[board.KindOf(t)];
    }
    std::vector<int> tappableAt(static_cast<std::size_t>(board.TileCount()), -2); // -2: not standing
    for (int t : order) {
        tappableAt[t] = -1;
        if (!tappable[t]) continue;
        tappableAt[t] = static_cast<int>(v.tappable.size());
        v.tappable.push_back(t);
        ++v.open[board.KindOf(t)];
    }
    v.freed.assign(v.tappable.size(), 0);
    // Only one tile lies on a covered tile: taking that tile (if it can be taken) uncovers this one.
    for (int low : order) {
        if (tappable[low]) continue;
        // Standing is being on a floor (the model's own view): its cover count says how many lie on it.
        if (standingOnFloors && board.CoverCount(low) != 1) continue;
        int cover = 0, soleCover = -1;
        for (int up : board.Above(low)) {
            if (tappableAt[up] == -2) continue;
            ++cover;
            soleCover = tappableAt[up];
        }
        if (cover == 1 && soleCover >= 0) ++v.freed[soleCover];
    }
    return v;
}

// The real board as the player sees it: the tiles at rest on the floors, the uncovered ones tappable.
View Look(const GameLevelManager& board, std::vector<ItemTile*>* byTile = nullptr) {
    const BoardModel& m = board.boardModel;
    std::vector<int> order;
    std::vector<char> tappable(static_cast<std::size_t>(m.TileCount()), 0);
    if (byTile) byTile->assign(tappable.size(), nullptr);
    for (ItemTile* t : board.BoardTiles()) {
        const int id = board.ModelTile(t);
        if (id < 0 || t->itemTileState != State::FLOOR) continue;
        order.push_back(id);
        tappable[id] = t->GetTouch_Avaiable() ? 1 : 0;
        if (byTile) (*byTile)[id] = t;
    }
    return Look(m, order, tappable, false);
}

View Look(const BoardModel& board) {
    std::vector<char> tappable(static_cast<std::size_t>(board.TileCount()), 0);
    for (int t = 0; t < board.TileCount(); ++t)
        tappable[t] = board.IsFree(t) ? 1 : 0;
    return Look(board, board.BoardOrder(), tappable, true);
}

int CountOf(const KindCounts& m, int kind) {
    return m[kind];
}

// After taking a tile of `kind` (leaving `barSize` in the bar), can some uncovered tile still be taken
// without filling it to seven without a triple?
bool HasSafeFollowUp(const View& v, int kind, int barSize) {
    if (barSize < kBarSize - 1) return true;
    if (CountOf(v.bar, kind) + 1 == 2 && CountOf(v.open, kind) - 1 > 0) return true;
    for (int k = 0; k < KindCounts::kSize; ++k)
        if (k != kind && v.bar.n[k] == 2 && CountOf(v.open, k) > 0) return true;
    return false;
}

// The policy: the best tappable tile of the view (-1: none) and whether taking it is fatal.
int Pick(const View& v, const BoardModel& board, int avoid, bool* fatal) {
    int best = -1;
    double bestScore = -1e18;
    for (std::size_t i = 0; i < v.tappable.size(); ++i) {
        const int t = v.tappable[i];
        const int kind = board.KindOf(t);
        const int inBar = CountOf(v.bar, kind);
        const int openOthers = CountOf(v.open, kind) - 1;
        const bool completes = inBar == 2;
        const int after = completes ? v.barSize - 2 : v.barSize + 1;
        const bool isFatal = !completes && after >= kBarSize;
        double score = 0;
        if (completes) {
            score = 1e7;
        } else if (isFatal) {
            score = -1e7;
        } else {
            const int needed = 2 - inBar; // still to come after this tap
            if (openOthers >= needed && v.barSize + 3 - inBar <= kBarSize) {
                score = 1e6 + 1000 * inBar; // a triple in plain sight
            } else {
                score = 300.0 * inBar + 40.0 * std::min(openOthers, 2);
                // A bar one short of full with nothing to complete: the next tap is forced to lose
                // unless the tiles this one uncovers happen to help.
                if (!HasSafeFollowUp(v, kind, after)) score -= 1e5;
                // Each tile short of full leaves room to wait for a partner.
                score -= 60.0 * after;
            }
        }
        score += 25.0 * v.freed[i] + 2.0 * board.Tile(t).floor;
        if (t == avoid) score -= 5e6;
        if (score > bestScore) {
            bestScore = score;
            best = t;
            *fatal = isFatal;
        }
    }
    return best;
}

} // namespace

LevelBot::LevelBot(const LevelBotOptions& options) : options_(options), left_(options.budget) {}

void LevelBot::Avoid(ItemTile* tile) {
    avoid_ = tile ? tile->ref<ItemTile>() : eng::Ref<ItemTile>();
}

LevelBotChoice LevelBot::Choose(const GameLevelManager& board) const {
    std::vector<ItemTile*> byTile;
    const View v = Look(board, &byTile);
    LevelBotChoice best;
    const int avoid = avoid_.get() ? board.ModelTile(avoid_.get()) : -1;
    const int pick = Pick(v, board.boardModel, avoid, &best.fatal);
    if (pick >= 0) best.tile = byTile[static_cast<std::size_t>(pick)];
    return best;
}

int LevelBot::Choose(const BoardModel& board, bool* fatal) const {
    bool f = false;
    const int pick = Pick(Look(board), board, avoidTile_, &f);
    if (fatal) *fatal = f;
    return pick;
}

void LevelBot::Advance(eng::Engine& engine, double seconds) {
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / options_.step - 1e-9)));
    engine.StepFrames(frames, options_.step);
    clock_ += frames * options_.step;
}

void LevelBot::Settle(eng::Engine& engine, const GameLevelManager& board) {
    const double until = clock_ + kLandTimeout;
    while (clock_ < until) {
        bool moving = false;
        for (ItemTile* t : board.BoardTiles())
            if (t->itemTileState != State::FLOOR) moving = true;
        for (ItemTileSlot* entry : board.listItemSlots)
            if (entry->itemTile && entry->itemTile->itemTileState != State::SLOT) moving = true;
        if (!moving) return;
        Advance(engine, options_.step);
    }
}

void LevelBot::TapAndLand(eng::Engine& engine, ItemTile* tile) {
    eng::Ref<ItemTile> ref = tile->ref<ItemTile>();
    if (options_.tap == LevelBotTap::Pointer) {
        const eng::Vec3 p = tile->transform()->position();
        engine.pointer().Press(1, {p.x, p.y});
        Advance(engine, options_.step);
        engine.pointer().Release(1, {p.x, p.y});
        Advance(engine, options_.step);
    } else {
        tile->SetTouchItemTile();
    }
    ++result_.moves;
    const double until = clock_ + kLandTimeout;
    while (clock_ < until) {
        ItemTile* t = ref.get();
        if (!t || t->itemTileState == State::SLOT) break;
        if (t->itemTileState == State::FLOOR) break; // the tap did not take (bar full, not in play)
        Advance(engine, options_.step);
    }
}

bool LevelBot::TryPowerUp(eng::Engine& engine, GameLevelManager& board) {
    // The hint reaches for covered tiles a pair in the bar needs: the strongest help with a full bar.
    if (left_.suggest > 0 && board.CheckSuggestAvaiable()) {
        --left_.suggest;
        ++result_.hints;
        board.SetSuggest();
        Advance(engine, 0.45);
        Settle(engine, board);
        return true;
    }
    const View v = Look(board);
    // New pictures on the floors may show the third of a pair.
    if (left_.shuffle > 0 && BarHoldsAPair(v) && !v.tappable.empty()) {
        --left_.shuffle;
        ++result_.shuffles;
        board.SetShuffle();
        Advance(engine, 0.35);
        return true;
    }
    if (left_.undo > 0 && board.CheckUndoAvaiable()) {
        --left_.undo;
        ++result_.undos;
        ItemTileSlot* last = board.listCheckUndo_ItemTileSlots.back();
        if (last->itemTile) avoid_ = last->itemTile->ref<ItemTile>();
        board.SetUndo();
        Advance(engine, 0.25);
        Settle(engine, board);
        Advance(engine, 2 * options_.step); // its detector covers the tiles below again
        return true;
    }
    return false;
}

LevelBotResult LevelBot::Play(eng::Engine& engine, GameLevelManager& board) {
    result_ = {};
    result_.started = Config::gameState == Config::GAME_STATE::PLAYING;
    left_ = options_.budget;
    clock_ = 0;
    int idle = 0;
    while (Config::gameState == Config::GAME_STATE::PLAYING && clock_ < options_.maxSeconds) {
        if (board.CheckGameFinished()) {
            Advance(engine, options_.step); // the win comes half a second after the last match
            continue;
        }
        if (!board.IsItemTileMoveToSlot()) {
            Advance(engine, options_.step); // a full bar: the loss is on its way
            continue;
        }
        LevelBotChoice choice = Choose(board);
        if (!choice.tile) {
            // Nothing uncovered yet (a tile is still uncovering): look again shortly.
            if (++idle > 120) break;
            Advance(engine, options_.step);
            continue;
        }
        idle = 0;
        if (choice.fatal && TryPowerUp(engine, board)) continue;
        avoid_ = {};
        TapAndLand(engine, choice.tile);
    }
    result_.won = Config::gameState == Config::GAME_STATE::WIN;
    result_.tilesLeft = static_cast<int>(board.BoardTiles().size());
    result_.seconds = clock_;
    return result_;
}

bool LevelBot::TryPowerUp(BoardModel& board, const BoardDraw& draw) {
    // As on the real board: the hint's tiles fly one after another and land in the order sent.
    if (left_.suggest > 0) {
        const std::vector<int> hint = board.Suggest();
        if (!hint.empty()) {
            --left_.suggest;
            ++result_.hints;
            std::vector<int> sent;
            for (int t : hint)
                if (board.Take(t) >= 0) sent.push_back(t);
            for (int t : sent)
                board.Land(t);
            return true;
        }
    }
    const View v = Look(board);
    if (left_.shuffle > 0 && BarHoldsAPair(v) && !v.tappable.empty()) {
        --left_.shuffle;
        ++result_.shuffles;
        board.Shuffle(draw);
        return true;
    }
    if (left_.undo > 0 && !board.UndoOrder().empty()) {
        --left_.undo;
        ++result_.undos;
        avoidTile_ = board.Undo();
        return true;
    }
    return false;
}

LevelBotResult LevelBot::Play(BoardModel& board, const BoardDraw& draw) {
    result_ = {};
    result_.started = true;
    left_ = options_.budget;
    avoidTile_ = -1;
    while (!board.Won() && !board.Lost()) {
        bool fatal = false;
        const int t = Choose(board, &fatal);
        if (t < 0) break;
        if (fatal && TryPowerUp(board, draw)) continue;
        avoidTile_ = -1;
        board.Tap(t);
        ++result_.moves;
    }
    result_.won = board.Won();
    result_.tilesLeft = board.TilesOnFloors();
    return result_;
}

LevelBotResult PlayLevelBotModelGame(const LevelDefinition& def, std::uint32_t dealSeed,
                                     const LevelBotOptions& options) {
    std::mt19937 random(dealSeed);
    BoardModel board(DealFromLevel(def, DrawLevelKinds(def, random)));
    const BoardDraw draw = [&random](int n) {
        return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random));
    };
    return LevelBot(options).Play(board, draw);
}
