#include "board/LevelBot.h"

#include <algorithm>
#include <array>
#include <cmath>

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
    std::vector<ItemTile*> tappable;
    std::vector<int> freed; // per tappable tile: the covered tiles only it still lies on
};

bool Overlaps(int upperFloor, eng::Vec3 a, int lowerFloor, eng::Vec3 b) {
    return upperFloor > lowerFloor && std::fabs(a.x - b.x) < LEVEL_COVER_SIZE &&
           std::fabs(a.y - b.y) < LEVEL_COVER_SIZE;
}

struct Placed {
    eng::Vec3 at;
    int floor;    // copied: reading it through the tile missed the cache on every test
    int tappable; // index in the view's tappable list; -1 for a covered tile
    const ItemTile* tile;
    int key; // the tile's place in the deal
};

// For each placed tile, the placed tiles on higher floors that lie over it, as `start` / `over` (the
// covers of tile i are over[start[i] .. start[i + 1])).
void FindCovers(const std::vector<Placed>& placed, std::vector<int>& start, std::vector<int>& over) {
    start.assign(placed.size() + 1, 0);
    over.clear();
    if (placed.empty()) return;
    // A grid of cover-sized cells: a tile is compared only with the tiles of the cells around it (a
    // superset of what the exact test accepts: cells are found from the band widened by a hair, and
    // dividing by a positive size keeps the order).
    constexpr float kCell = LEVEL_COVER_SIZE;
    constexpr float kReach = LEVEL_COVER_SIZE + 1e-3f;
    float x0 = placed[0].at.x, y0 = placed[0].at.y, x1 = x0, y1 = y0;
    for (const Placed& p : placed) {
        x0 = std::min(x0, p.at.x), x1 = std::max(x1, p.at.x), y0 = std::min(y0, p.at.y),
        y1 = std::max(y1, p.at.y);
    }
    auto cellX = [&](float x) { return static_cast<int>(std::floor((x - x0) / kCell)); };
    auto cellY = [&](float y) { return static_cast<int>(std::floor((y - y0) / kCell)); };
    const int w = cellX(x1) + 1, h = cellY(y1) + 1;
    // The cells as one array sorted by cell (a list per cell cost an allocation each).
    std::vector<int> cellStart(static_cast<std::size_t>(w) * h + 1, 0);
    std::vector<int> cellOf(placed.size()), byCell(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        cellOf[i] = cellY(placed[i].at.y) * w + cellX(placed[i].at.x);
        ++cellStart[cellOf[i] + 1];
    }
    for (std::size_t c = 1; c < cellStart.size(); ++c)
        cellStart[c] += cellStart[c - 1];
    std::vector<int> fill(cellStart.begin(), cellStart.end() - 1);
    for (std::size_t i = 0; i < placed.size(); ++i)
        byCell[fill[cellOf[i]]++] = static_cast<int>(i);
    // Upper floors first in each cell: a scan stops at the first tile not above the covered one.
    for (std::size_t c = 0; c + 1 < cellStart.size(); ++c)
        std::sort(byCell.begin() + cellStart[c], byCell.begin() + cellStart[c + 1],
                  [&](int a, int b) { return placed[a].floor > placed[b].floor; });
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& low = placed[i];
        const eng::Vec3 p = low.at;
        const int cx0 = std::max(0, cellX(p.x - kReach)), cx1 = std::min(w - 1, cellX(p.x + kReach));
        const int cy0 = std::max(0, cellY(p.y - kReach)), cy1 = std::min(h - 1, cellY(p.y + kReach));
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx) {
                const int cell = cy * w + cx;
                for (int k = cellStart[cell]; k < cellStart[cell + 1]; ++k) {
                    const Placed& up = placed[byCell[k]];
                    if (up.floor <= low.floor) break;
                    if (Overlaps(up.floor, up.at, low.floor, p)) over.push_back(byCell[k]);
                }
            }
        start[i + 1] = static_cast<int>(over.size());
    }
}

// Whether `covers` holds every placed tile where it is now; rebuilds it from them when not (false when
// the tiles' places in the deal cannot index it, e.g. two tiles claiming one place).
bool RefreshCovers(LevelBotCovers& covers, const std::vector<Placed>& placed) {
    bool current = covers.built;
    for (std::size_t i = 0; current && i < placed.size(); ++i) {
        const Placed& p = placed[i];
        if (p.key < 0 || p.key >= static_cast<int>(covers.byTile.size())) {
            current = false;
            break;
        }
        const LevelBotCovers::Entry& e = covers.byTile[p.key];
        current = e.tile == p.tile && e.at == p.at && e.floor == p.floor;
    }
    if (current) return true;
    covers = {};
    int size = 0;
    for (const Placed& p : placed) {
        if (p.key < 0 || p.key > 100000) return false;
        size = std::max(size, p.key + 1);
    }
    covers.byTile.assign(size, {});
    for (const Placed& p : placed) {
        LevelBotCovers::Entry& e = covers.byTile[p.key];
        if (e.tile) {
            covers.byTile.clear();
            return false;
        }
        e.tile = p.tile;
        e.at = p.at;
        e.floor = p.floor;
    }
    std::vector<int> start, over;
    FindCovers(placed, start, over);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        LevelBotCovers::Entry& e = covers.byTile[placed[i].key];
        e.first = static_cast<int>(covers.over.size());
        for (int k = start[i]; k < start[i + 1]; ++k)
            covers.over.push_back(placed[over[k]].key);
        e.count = static_cast<int>(covers.over.size()) - e.first;
    }
    covers.built = true;
    return true;
}

View Look(const GameLevelManager& board, LevelBotCovers& covers) {
    View v;
    for (ItemTileSlot* entry : board.listItemSlots) {
        ++v.barSize;
        ++v.bar[KindOf(entry->itemTile)];
    }
    std::vector<Placed> placed;
    const std::vector<ItemTile*> tiles = board.BoardTiles();
    placed.reserve(tiles.size());
    v.tappable.reserve(tiles.size());
    for (ItemTile* t : tiles) {
        if (t->itemTileState != State::FLOOR) continue;
        int tappable = -1;
        if (t->GetTouch_Avaiable()) {
            tappable = static_cast<int>(v.tappable.size());
            v.tappable.push_back(t);
            ++v.open[KindOf(t)];
        }
        placed.push_back({t->transform()->position(), t->floorIndex, tappable, t, t->indexShowTile});
    }
    v.freed.assign(v.tappable.size(), 0);
    // Only one tile lies on a covered tile: taking that tile (if it can be taken) uncovers this one.
    auto count = [&](const Placed& low, int cover, int soleCover) {
        if (low.tappable < 0 && cover == 1 && soleCover >= 0) ++v.freed[soleCover];
    };
    if (RefreshCovers(covers, placed)) {
        // The covers kept may name tiles gone from the floors: only those placed now count.
        std::vector<int>& tappableAt = covers.onFloors;
        tappableAt.assign(covers.byTile.size(), -2); // -2: not on the floors now
        for (const Placed& p : placed)
            tappableAt[p.key] = p.tappable;
        for (const Placed& low : placed) {
            if (low.tappable >= 0) continue;
            const LevelBotCovers::Entry& e = covers.byTile[low.key];
            int cover = 0, soleCover = -1;
            for (int k = e.first; k < e.first + e.count; ++k) {
                const int up = tappableAt[covers.over[k]];
                if (up == -2) continue;
                ++cover;
                soleCover = up;
            }
            count(low, cover, soleCover);
        }
        return v;
    }
    std::vector<int> start, over;
    FindCovers(placed, start, over);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int n = start[i + 1] - start[i];
        count(placed[i], n, n == 1 ? placed[over[start[i]]].tappable : -1);
    }
    return v;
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

} // namespace

LevelBot::LevelBot(const LevelBotOptions& options) : options_(options), left_(options.budget) {}

void LevelBot::Avoid(ItemTile* tile) {
    avoid_ = tile ? tile->ref<ItemTile>() : eng::Ref<ItemTile>();
}

LevelBotChoice LevelBot::Choose(const GameLevelManager& board) const {
    const View v = Look(board, covers_);
    LevelBotChoice best;
    double bestScore = -1e18;
    for (std::size_t i = 0; i < v.tappable.size(); ++i) {
        ItemTile* t = v.tappable[i];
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
                // A bar one short of full with nothing to complete: the next tap is forced to lose
                // unless the tiles this one uncovers happen to help.
                if (!HasSafeFollowUp(v, kind, after)) score -= 1e5;
                // Each tile short of full leaves room to wait for a partner.
                score -= 60.0 * after;
            }
        }
        score += 25.0 * v.freed[i] + 2.0 * t->floorIndex;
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
    const View v = Look(board, covers_);
    bool pair = false;
    for (int count : v.bar.n)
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
