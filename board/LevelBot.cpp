#include "board/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <map>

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

int KindOf(const ItemTile* t) {
    return t && t->itemData ? static_cast<int>(t->itemData->itemType) : 0;
}

// What the player sees: the bar's count per kind and the uncovered tiles per kind.
struct View {
    std::map<int, int> bar;
    int barSize = 0;
    std::map<int, int> open;
    std::vector<ItemTile*> tappable;
    std::vector<ItemTile*> shaded; // covered tiles: their places are seen, not their kinds
    std::vector<eng::Vec3> shadedAt;
    std::vector<int> shadedCover; // tiles on the floors lying on each shaded tile
};

bool Overlaps(int upperFloor, eng::Vec3 a, int lowerFloor, eng::Vec3 b) {
    return upperFloor > lowerFloor && std::fabs(a.x - b.x) < LEVEL_COVER_SIZE &&
           std::fabs(a.y - b.y) < LEVEL_COVER_SIZE;
}

View Look(const GameLevelManager& board) {
    View v;
    for (ItemTileSlot* entry : board.listItemSlots) {
        ++v.barSize;
        ++v.bar[KindOf(entry->itemTile)];
    }
    std::vector<ItemTile*> onFloor;
    for (ItemTile* t : board.BoardTiles()) {
        if (t->itemTileState != State::FLOOR) continue;
        onFloor.push_back(t);
        if (t->GetTouch_Avaiable()) {
            v.tappable.push_back(t);
            ++v.open[KindOf(t)];
        } else {
            v.shaded.push_back(t);
        }
    }
    // Positions once per look, in a grid of cover-sized cells: a shaded tile is compared only with the
    // tiles of the cells around it (a superset of what the exact test accepts: cells are found from the
    // band widened by a hair, and dividing by a positive size keeps the order).
    constexpr float kCell = LEVEL_COVER_SIZE;
    constexpr float kReach = LEVEL_COVER_SIZE + 1e-3f;
    struct Placed {
        eng::Vec3 at;
        int floor; // copied: reading it through the tile missed the cache on every test
    };
    std::vector<Placed> placed;
    placed.reserve(onFloor.size());
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const ItemTile* t : onFloor) {
        const eng::Vec3 at = t->transform()->position();
        if (placed.empty()) {
            x0 = x1 = at.x;
            y0 = y1 = at.y;
        }
        x0 = std::min(x0, at.x), x1 = std::max(x1, at.x), y0 = std::min(y0, at.y), y1 = std::max(y1, at.y);
        placed.push_back({at, t->floorIndex});
    }
    auto cellX = [&](float x) { return static_cast<int>(std::floor((x - x0) / kCell)); };
    auto cellY = [&](float y) { return static_cast<int>(std::floor((y - y0) / kCell)); };
    const int w = placed.empty() ? 0 : cellX(x1) + 1, h = placed.empty() ? 0 : cellY(y1) + 1;
    std::vector<std::vector<int>> cells(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < placed.size(); ++i)
        cells[static_cast<std::size_t>(cellY(placed[i].at.y)) * w + cellX(placed[i].at.x)].push_back(
            static_cast<int>(i));
    for (const ItemTile* low : v.shaded) {
        const eng::Vec3 p = low->transform()->position();
        int cover = 0;
        const int cx0 = std::max(0, cellX(p.x - kReach)), cx1 = std::min(w - 1, cellX(p.x + kReach));
        const int cy0 = std::max(0, cellY(p.y - kReach)), cy1 = std::min(h - 1, cellY(p.y + kReach));
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                for (int i : cells[static_cast<std::size_t>(cy) * w + cx])
                    if (Overlaps(placed[i].floor, placed[i].at, low->floorIndex, p)) ++cover;
        v.shadedAt.push_back(p);
        v.shadedCover.push_back(cover);
    }
    return v;
}

int CountOf(const std::map<int, int>& m, int kind) {
    auto it = m.find(kind);
    return it == m.end() ? 0 : it->second;
}

// Shaded tiles that only `t` (on its floor) still lies on: taking `t` uncovers them.
int TilesFreedBy(const ItemTile* t, const View& v) {
    const eng::Vec3 p = t->transform()->position();
    int freed = 0;
    for (std::size_t i = 0; i < v.shaded.size(); ++i)
        if (v.shadedCover[i] == 1 && Overlaps(t->floorIndex, p, v.shaded[i]->floorIndex, v.shadedAt[i]))
            ++freed;
    return freed;
}

// After the bar holds `bar`, can some uncovered tile still be taken without filling it to seven
// without a triple? `open` are the uncovered tiles left.
bool HasSafeFollowUp(const std::map<int, int>& bar, int barSize, const std::map<int, int>& open) {
    if (barSize < kBarSize - 1) return true;
    for (const auto& [kind, count] : bar)
        if (count == 2 && CountOf(open, kind) > 0) return true;
    return false;
}

} // namespace

LevelBot::LevelBot(const LevelBotOptions& options) : options_(options), left_(options.budget) {}

void LevelBot::Avoid(ItemTile* tile) {
    avoid_ = tile ? tile->ref<ItemTile>() : eng::Ref<ItemTile>();
}

LevelBotChoice LevelBot::Choose(const GameLevelManager& board) const {
    const View v = Look(board);
    LevelBotChoice best;
    double bestScore = -1e18;
    for (ItemTile* t : v.tappable) {
        const int kind = KindOf(t);
        const int inBar = CountOf(v.bar, kind);
        const int openOthers = CountOf(v.open, kind) - 1;
        const bool completes = inBar == 2;
        const int after = completes ? v.barSize - 2 : v.barSize + 1;
        const bool fatal = !completes && after >= kBarSize;
        double score = 0;
        if (completes) {
            score = 1e7;
        } else if (fatal) {
            score = -1e7;
        } else {
            const int needed = 2 - inBar; // still to come after this tap
            if (openOthers >= needed && v.barSize + 3 - inBar <= kBarSize) {
                score = 1e6 + 1000 * inBar; // a triple in plain sight
            } else {
                score = 300.0 * inBar + 40.0 * std::min(openOthers, 2);
                std::map<int, int> bar = v.bar;
                ++bar[kind];
                std::map<int, int> open = v.open;
                --open[kind];
                // A bar one short of full with nothing to complete: the next tap is forced to lose
                // unless the tiles this one uncovers happen to help.
                if (!HasSafeFollowUp(bar, after, open)) score -= 1e5;
                // Each tile short of full leaves room to wait for a partner.
                score -= 60.0 * after;
            }
        }
        score += 25.0 * TilesFreedBy(t, v) + 2.0 * t->floorIndex;
        if (avoid_ == t) score -= 5e6;
        if (score > bestScore) {
            bestScore = score;
            best.tile = t;
            best.fatal = fatal;
        }
    }
    return best;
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
    bool pair = false;
    for (const auto& [kind, count] : v.bar)
        if (count == 2) pair = true;
    // New pictures on the floors may show the third of a pair.
    if (left_.shuffle > 0 && pair && !v.tappable.empty()) {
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
