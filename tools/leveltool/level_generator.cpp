#include "level_generator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "board/LevelCheck.h"
#include "level_curve.h"
#include "level_random.h"

namespace {

enum class StackStyle { Pyramid, Tower, Alternate };
enum class OffsetStyle { Diagonal, Horizontal, Vertical, Straight, Cycle };

// Salts keep the random streams of one level apart.
constexpr std::uint32_t SALT_PLAN = 1;
constexpr std::uint32_t SALT_LAYOUT = 2;
constexpr std::uint32_t SALT_SHAPES = 3;
constexpr std::uint32_t SALT_KINDS = 4;
constexpr std::uint32_t SALT_VARIANT = 0x7A000000u; // + variant: the layouts tune draws

// Floor offset in tiles (0 or 0.5) by style and floor index.
void FloorOffset(OffsetStyle style, int floor, double& ox, double& oy) {
    const bool odd = floor % 2 == 1;
    ox = oy = 0;
    switch (style) {
    case OffsetStyle::Diagonal:
        ox = oy = odd ? 0.5 : 0;
        break;
    case OffsetStyle::Horizontal:
        ox = odd ? 0.5 : 0;
        break;
    case OffsetStyle::Vertical:
        oy = odd ? 0.5 : 0;
        break;
    case OffsetStyle::Straight:
        break;
    case OffsetStyle::Cycle:
        ox = (floor % 4 == 1 || floor % 4 == 2) ? 0.5 : 0;
        oy = (floor % 4 == 2 || floor % 4 == 3) ? 0.5 : 0;
        break;
    }
}

// Cells of a figure on one floor's grid; a half-offset grid has one column (row) less so it stays centred.
std::vector<LevelCell> PaintFloor(const LevelShapeStyle& style, double r, double ox, double oy) {
    std::vector<LevelCell> cells;
    const int maxX = ox > 0 ? 2 : 3;
    const int maxY = oy > 0 ? 3 : 4;
    for (int y = -4; y <= maxY; ++y)
        for (int x = -3; x <= maxX; ++x)
            if (LevelShapeContains(style, x + ox, y + oy, r)) cells.push_back({x, y});
    return cells;
}

// Scale whose cell count comes nearest the target, not above `maxScale`.
double FitScale(const LevelShapeStyle& style, double target, double ox, double oy, double maxScale) {
    double best = -1, bestError = 1e9;
    for (int step = 15; step <= 170; ++step) {
        const double r = step / 100.0;
        if (r > maxScale + 1e-9) break;
        const int count = static_cast<int>(PaintFloor(style, r, ox, oy).size());
        if (count == 0) continue;
        const double error = std::fabs(count - target);
        if (error < bestError - 1e-9) {
            bestError = error;
            best = r;
        }
    }
    return best > 0 ? best : maxScale;
}

struct Layout {
    LevelShapeStyle main, companion;
    StackStyle stack = StackStyle::Pyramid;
    OffsetStyle offsets = OffsetStyle::Diagonal;
};

Layout ChooseLayout(int level, std::uint32_t seed, const LevelPlan& plan, int variant) {
    // Variant 0 is the level's first draw; every other variant draws its layout from its own stream.
    LevelRandom rng = variant == 0
                          ? LevelRandom::For(seed, level, SALT_LAYOUT)
                          : LevelRandom::For(seed, level, SALT_VARIANT + static_cast<std::uint32_t>(variant));
    Layout layout;
    layout.main.shape = ShapeForLevel(level, seed);
    layout.main.aspect = 0.85 + 0.3 * rng.Unit();
    layout.main.flipped = rng.Chance(0.35);
    const std::string& letters = LevelShapeLetters();
    layout.main.letter =
        letters[static_cast<std::size_t>(rng.Range(0, static_cast<int>(letters.size()) - 1))];

    const LevelShape filled[] = {LevelShape::Rect, LevelShape::Ellipse, LevelShape::Diamond};
    layout.companion = layout.main;
    layout.companion.shape = filled[rng.Range(0, 2)];
    if (layout.companion.shape == layout.main.shape) layout.companion.shape = LevelShape::Ellipse;
    if (layout.companion.shape == layout.main.shape) layout.companion.shape = LevelShape::Rect;

    const double roll = rng.Unit();
    layout.stack = roll < 0.45   ? StackStyle::Pyramid
                   : roll < 0.75 ? StackStyle::Tower
                                 : StackStyle::Alternate;
    if (plan.milestone) layout.stack = StackStyle::Tower;

    // Early boards keep to the easy-to-read half-tile offsets.
    const int offsetChoices = level < 15 ? 2 : 5;
    layout.offsets = static_cast<OffsetStyle>(rng.Range(0, offsetChoices - 1));
    // Equal floors right on top of each other would hide every floor but the highest.
    if (layout.offsets == OffsetStyle::Straight && layout.stack != StackStyle::Pyramid)
        layout.offsets = OffsetStyle::Diagonal;
    return layout;
}

std::vector<LevelFloor> BuildFloors(const Layout& layout, int floors, int targetTiles) {
    std::vector<double> weights;
    for (int k = 0; k < floors; ++k) {
        const double t = floors > 1 ? static_cast<double>(k) / (floors - 1) : 0;
        switch (layout.stack) {
        case StackStyle::Pyramid:
            weights.push_back(1.0 - 0.55 * t);
            break;
        case StackStyle::Tower:
            weights.push_back(k == floors - 1 && floors > 1 ? 0.85 : 1.0);
            break;
        case StackStyle::Alternate:
            weights.push_back(k % 2 ? 0.8 : 1.0);
            break;
        }
    }
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<LevelFloor> result;
    double maxScale = 1.7;
    for (int k = 0; k < floors; ++k) {
        double ox, oy;
        FloorOffset(layout.offsets, k, ox, oy);
        const LevelShapeStyle& style =
            layout.stack == StackStyle::Alternate && k % 2 == 1 ? layout.companion : layout.main;
        const double target = targetTiles * weights[static_cast<std::size_t>(k)] / sum;
        const double r = FitScale(style, target, ox, oy, maxScale);
        if (layout.stack == StackStyle::Pyramid) maxScale = r; // each floor no wider than the one below
        LevelFloor floor;
        floor.name = "Floor" + std::to_string(k + 1);
        floor.offsetX = static_cast<float>(ox * LEVEL_TILE_SIZE);
        floor.offsetY = static_cast<float>(oy * LEVEL_TILE_SIZE);
        floor.cells = PaintFloor(style, r, ox, oy);
        result.push_back(std::move(floor));
    }
    return result;
}

int TotalCells(const std::vector<LevelFloor>& floors) {
    int n = 0;
    for (const LevelFloor& f : floors)
        n += static_cast<int>(f.cells.size());
    return n;
}

// Mirror of a cell about the board's centre line, on that floor's grid.
LevelCell Mirror(const LevelFloor& floor, LevelCell c) {
    return {floor.offsetX > 0 ? -c.x - 1 : -c.x, c.y};
}

// How far out a cell lies; the outermost cells go first when trimming.
double Outerness(const LevelFloor& floor, LevelCell c) {
    return std::fabs(floor.WorldX(c)) + std::fabs(floor.WorldY(c)) * 1.01;
}

// Removes `count` cells (1: a cell on the centre line, 2: a mirrored pair) from the highest floor that can
// spare them, keeping the figure symmetric. False when no floor can.
bool RemoveSymmetric(std::vector<LevelFloor>& floors, int count) {
    for (int k = static_cast<int>(floors.size()) - 1; k >= 0; --k) {
        LevelFloor& floor = floors[static_cast<std::size_t>(k)];
        if (static_cast<int>(floor.cells.size()) <= count + 2) continue;
        int best = -1;
        double bestOuter = -1;
        for (std::size_t i = 0; i < floor.cells.size(); ++i) {
            const LevelCell c = floor.cells[i];
            const LevelCell m = Mirror(floor, c);
            const bool onAxis = m == c;
            if ((count == 1) != onAxis || (!onAxis && !floor.Has(m))) continue;
            const double outer = Outerness(floor, c);
            if (outer > bestOuter + 1e-9) {
                bestOuter = outer;
                best = static_cast<int>(i);
            }
        }
        if (best < 0) continue;
        const LevelCell c = floor.cells[static_cast<std::size_t>(best)];
        const LevelCell m = Mirror(floor, c);
        floor.cells.erase(std::remove_if(floor.cells.begin(), floor.cells.end(),
                                         [&](const LevelCell& x) { return x == c || x == m; }),
                          floor.cells.end());
        return true;
    }
    return false;
}

// Trims the board to a multiple of three tiles, symmetric where it can.
void TrimToTriples(std::vector<LevelFloor>& floors) {
    while (TotalCells(floors) % 3 != 0) {
        const int rem = TotalCells(floors) % 3;
        if (rem == 2 && RemoveSymmetric(floors, 2)) continue;
        if (rem == 1 && RemoveSymmetric(floors, 1)) continue;
        if (rem == 1 && RemoveSymmetric(floors, 2)) continue; // two pairs make 4 ≡ 1
        // Last resort: drop the outermost cell of the highest floor that has more than one.
        for (int k = static_cast<int>(floors.size()) - 1; k >= 0; --k) {
            LevelFloor& floor = floors[static_cast<std::size_t>(k)];
            if (floor.cells.size() <= 1) continue;
            auto outer = std::max_element(floor.cells.begin(), floor.cells.end(),
                                          [&](const LevelCell& a, const LevelCell& b) {
                                              return Outerness(floor, a) < Outerness(floor, b);
                                          });
            floor.cells.erase(outer);
            break;
        }
    }
}

std::vector<int> ChooseKinds(int level, std::uint32_t seed, int count) {
    LevelRandom rng = LevelRandom::For(seed, level, SALT_KINDS);
    std::vector<int> all;
    for (int k = LEVEL_ITEM_TYPE_MIN; k <= LEVEL_ITEM_TYPE_MAX; ++k)
        all.push_back(k);
    for (int i = static_cast<int>(all.size()) - 1; i > 0; --i)
        std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(rng.Range(0, i))]);
    std::vector<int> kinds(all.begin(), all.begin() + count);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

std::vector<int> ShuffledShapes(std::uint32_t seed, int block) {
    LevelRandom rng = LevelRandom::For(seed, block, SALT_SHAPES);
    std::vector<int> order(LEVEL_SHAPE_COUNT);
    std::iota(order.begin(), order.end(), 0);
    for (int i = LEVEL_SHAPE_COUNT - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(rng.Range(0, i))]);
    return order;
}

// Strength of a level's board: its kinds before rounding, with tiles and floors growing alongside.
// Up to level 100 (all won) a straight climb from 4 kinds; then the kinds at which the bot's win rate
// meets the designed curve (measured on the generator's boards), so the raw set already follows it.
constexpr double kMilestoneStrength = 0.7; // with its tower of floors, about 15 points of win rate
constexpr double kBreatherStrength = 2.0;

double LevelStrength(int level) {
    if (level <= 100) return 4.0 + 7.0 * (level - 5) / 95.0;
    // Win rate -> strength, measured on the generator's boards (bot, 10 deals a level).
    static const double table[][2] = {{1.00, 11},   {0.98, 12.2}, {0.95, 13.4}, {0.91, 14.4},
                                      {0.87, 15.1}, {0.78, 15.7}, {0.70, 16.0}, {0.58, 17.0},
                                      {0.46, 18.0}, {0.36, 18.8}, {0.30, 20}};
    const double target = TargetWinRate(level);
    const std::size_t n = sizeof(table) / sizeof(table[0]);
    for (std::size_t i = 1; i < n; ++i)
        if (target >= table[i][0]) {
            const double t = (table[i - 1][0] - target) / (table[i - 1][0] - table[i][0]);
            return table[i - 1][1] + t * (table[i][1] - table[i - 1][1]);
        }
    return table[n - 1][1];
}

// Tiles a board of that strength aims at.
double TilesForStrength(double strength) {
    return strength <= 11 ? 30 + 12 * (strength - 4) : 114 + 9.5 * (strength - 11);
}

// Floors (before rounding) of a board of that strength.
double FloorsForStrength(double strength) {
    return strength <= 11 ? 2 + 0.55 * (strength - 4) : 5.85 + 0.28 * (strength - 11);
}

// An even spread of [0, 1) over consecutive levels (golden-ratio sequence), shifted by `phase`.
double Spread(int level, double phase) {
    const double v = level * 0.6180339887498949 + phase;
    return v - std::floor(v);
}

} // namespace

LevelPlan PlanLevel(int level, std::uint32_t seed) {
    LevelPlan plan;
    plan.level = level;
    if (level <= 5) {
        // The first five: small, open, two or three floors.
        const int tiles[] = {12, 18, 21, 24, 30};
        const int floors[] = {2, 2, 2, 3, 3};
        const int kinds[] = {3, 3, 4, 4, 5};
        const int i = std::max(level, 1) - 1;
        plan.targetTiles = tiles[i];
        plan.floors = floors[i];
        plan.kinds = kinds[i];
        return plan;
    }
    plan.milestone = level % 10 == 0;
    plan.breather = level % 10 == 1;
    // One smooth strength per level; a milestone plans a little ahead, a breather a little behind.
    double strength = LevelStrength(level);
    if (plan.milestone) strength += kMilestoneStrength;
    if (plan.breather) strength -= kBreatherStrength;
    strength = std::clamp(strength, 3.0, static_cast<double>(LEVEL_ITEM_TYPE_MAX));
    LevelRandom rng = LevelRandom::For(seed, level, SALT_PLAN);
    const double tiles = TilesForStrength(strength) * (0.96 + 0.08 * rng.Unit());
    // Fractional floors and kinds are rounded up or down by an even spread over the levels, so the mean
    // follows the schedule without steps.
    const int floors = static_cast<int>(std::floor(FloorsForStrength(strength) + Spread(level, 0.31)));
    const int kinds = static_cast<int>(std::floor(strength + Spread(level, 0.0)));
    plan.targetTiles = std::min(LEVEL_MAX_TILES, static_cast<int>(std::lround(tiles)));
    plan.floors = std::clamp(floors, 2, LEVEL_MAX_FLOORS);
    plan.kinds = std::clamp(kinds, 3, LEVEL_ITEM_TYPE_MAX);
    return plan;
}

LevelShape ShapeForLevel(int level, std::uint32_t seed) {
    // Levels walk through shuffled blocks of every figure; a block never starts with the figure the
    // previous block ended on (the swap touches only a block's first two entries, never its last).
    const int block = (level - 1) / LEVEL_SHAPE_COUNT;
    const int pos = (level - 1) % LEVEL_SHAPE_COUNT;
    std::vector<int> order = ShuffledShapes(seed, block);
    if (block > 0 && ShuffledShapes(seed, block - 1).back() == order[0]) std::swap(order[0], order[1]);
    return static_cast<LevelShape>(order[static_cast<std::size_t>(pos)]);
}

ConfigLevelGame ScoringForLevel(int tiles, int floors, int kinds, bool milestone) {
    const double d =
        std::clamp(0.5 * tiles / 200.0 + 0.3 * (floors - 2) / 7.0 + 0.2 * (kinds - 3) / 17.0, 0.0, 1.0);
    ConfigLevelGame c;
    c.timeA = static_cast<float>(5.0 + std::round(8.0 * d) / 2.0 + (milestone ? 0.5 : 0.0));
    c.listScrore_Stars = {0, static_cast<float>(25 - std::lround(5 * d)),
                          static_cast<float>(50 - std::lround(8 * d)),
                          static_cast<float>(75 - std::lround(10 * d))};
    const int bonus = static_cast<int>(std::lround(2 * d)) + (milestone ? 1 : 0);
    c.listRewards_CoinValue = {2, 1 + bonus, 2 + bonus, 3 + bonus};
    return c;
}

int VariantKindShift(int variant) {
    return variant >= 0 ? -(variant / 3) : (-variant) / 3;
}

LevelDefinition GenerateLevel(int level, std::uint32_t seed, int variant) {
    LevelPlan plan = PlanLevel(level, seed);
    if (level > 5) plan.kinds = std::clamp(plan.kinds + VariantKindShift(variant), 3, LEVEL_ITEM_TYPE_MAX);
    const Layout layout = ChooseLayout(level, seed, plan, variant);

    // Sparse figures hold fewer tiles per floor: add floors until the board comes near its size; if even
    // the most floors fall short, fill every other floor with the companion figure, and last the main
    // figure gives way to it.
    Layout alternate = layout;
    alternate.stack = StackStyle::Alternate;
    Layout filled = layout;
    filled.main = layout.companion;
    filled.stack = StackStyle::Tower;
    std::vector<LevelFloor> floors;
    for (const Layout& candidate : {layout, alternate, filled}) {
        std::vector<LevelFloor> built;
        for (int f = plan.floors; f <= LEVEL_MAX_FLOORS; ++f) {
            built = BuildFloors(candidate, f, plan.targetTiles);
            if (level == 1 || TotalCells(built) >= 0.8 * plan.targetTiles) break;
        }
        if (TotalCells(built) > TotalCells(floors)) floors = std::move(built);
        if (level == 1 || TotalCells(floors) >= 0.8 * plan.targetTiles) break;
    }
    if (level == 1) {
        // Floor index 1 keeps the guided tiles' cells free; level 1 has exactly two floors, so they lie on
        // top.
        floors.resize(2);
        LevelFloor& guided = floors[1];
        for (const LevelCell& c : LevelOneGuidedCells())
            guided.cells.erase(std::remove(guided.cells.begin(), guided.cells.end(), c), guided.cells.end());
    }
    // Keep within the largest board: trim mirrored pairs from the top.
    while (TotalCells(floors) > LEVEL_MAX_TILES && RemoveSymmetric(floors, 2)) {
    }
    TrimToTriples(floors);
    // A figure too small for its floor leaves it empty: drop such floors (never below two).
    for (std::size_t k = floors.size(); k-- > 0 && floors.size() > 2;)
        if (floors[k].cells.empty()) floors.erase(floors.begin() + static_cast<long>(k));
    for (std::size_t k = 0; k < floors.size(); ++k)
        floors[k].name = "Floor" + std::to_string(k + 1);

    LevelDefinition def;
    def.floors = std::move(floors);
    const int tiles = def.CellCount();
    const int kinds = std::clamp(plan.kinds, 1, std::max(1, std::min(tiles / 3, std::max(3, tiles / 6))));
    def.kinds = ChooseKinds(level, seed, std::min(kinds, LEVEL_ITEM_TYPE_MAX));
    def.configLevelGame = ScoringForLevel(tiles, static_cast<int>(def.floors.size()),
                                          static_cast<int>(def.kinds.size()), plan.milestone);
    def.mapWidth = LEVEL_MAP_WIDTH;
    def.mapHeight = LEVEL_MAP_HEIGHT;
    def.originX = LEVEL_MAP_WIDTH / 2;
    def.originY = LEVEL_MAP_HEIGHT / 2;
    return def;
}
