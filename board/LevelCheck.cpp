/*
 * Collects every rule a loaded level breaks as readable text instead of stopping at the first.
 * CheckLevelFile loads the file and passes the level to CheckLevelDefinition, which looks at tile
 * count, floors and kinds, then at scoring and, for level 1, at the cells of the guided tiles.
 * Each helper appends to the same list, and an empty list means no problem was found. A file that
 * cannot be loaded yields just the loader's reason.
 */
#include "board/LevelCheck.h"

#include <cmath>
#include <numeric>

#include "board/BoardGeometry.h"
#include "board/BoardModel.h"

namespace {

// Play area the board may use, as half sizes in world units: 7.5 tiles across, 9.5 tiles high.
constexpr float PLAY_HALF_WIDTH = 7.5f * LEVEL_TILE_SIZE / 2;
constexpr float PLAY_HALF_HEIGHT = 9.5f * LEVEL_TILE_SIZE / 2;

std::string CellText(LevelCell c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

void CheckScoring(const ConfigLevelGame& c, std::vector<std::string>& out) {
    // Range tests are written as a negated "inside", so a NaN counts as outside.
    if (!(c.timeA > 0 && c.timeA <= 60)) out.push_back("timeA must lie between 0 and 60 seconds");
    const std::vector<float>& s = c.listScrore_Stars;
    if (s.size() != 4) {
        out.push_back("listScrore_Stars needs 4 entries");
    } else {
        if (s[0] != 0) out.push_back("listScrore_Stars must start at 0");
        // Strictly rising: 0, 25, 25, 75 is reported, since two star steps would share one score.
        if (!(s[0] < s[1] && s[1] < s[2] && s[2] < s[3])) out.push_back("listScrore_Stars must rise");
        if (!(s[3] < 100)) out.push_back("listScrore_Stars: three stars need a score below 100");
    }
    for (int v : c.listRewards_CoinValue)
        if (v < 0) out.push_back("listRewards_CoinValue must not be negative");
    for (int v : c.listXReward_Value)
        if (v < 1) out.push_back("listXReward_Value entries must be at least 1");
    // The shares are summed over the whole list: 50, 30, 15, 5 passes, 50, 30, 15 is reported as
    // 95.
    int percent = 0;
    for (int v : c.listXReward_Percent) {
        if (v < 0) out.push_back("listXReward_Percent must not be negative");
        percent += v;
    }
    if (percent != 100)
        out.push_back("listXReward_Percent must add up to 100, adds up to " + std::to_string(percent));
}

// Whether a tile of floor `k` at `u` lies over a tile of the lower floor `f` at `l`, by the board's rule.
bool Covers(const LevelFloor& upper, int k, LevelCell u, const LevelFloor& lower, int f, LevelCell l) {
    return BoardModel::Covers({k, upper.WorldX(u), upper.WorldY(u)}, {f, lower.WorldX(l), lower.WorldY(l)});
}

void CheckLevelOne(const LevelDefinition& def, std::vector<std::string>& out) {
    // Must come first: the code below indexes floors[1].
    if (def.floors.size() < 2) {
        out.push_back("level 1 needs at least two floors (the guided tiles go on floor index 1)");
        return;
    }
    const LevelFloor& guided = def.floors[1];
    for (const LevelCell& c : LevelOneGuidedCells()) {
        if (guided.Has(c))
            out.push_back("level 1 must leave cell " + CellText(c) +
                          " of floor index 1 free for a guided tile");
        // Floors above the guided one start at index 2. Each cell there that overlaps the guided
        // cell gives its own message, so one guided cell can be reported several times.
        for (std::size_t k = 2; k < def.floors.size(); ++k)
            for (const LevelCell& u : def.floors[k].cells)
                if (Covers(def.floors[k], static_cast<int>(k), u, guided, 1, c))
                    out.push_back("level 1's guided cell " + CellText(c) + " lies under cell " + CellText(u) +
                                  " of floor index " + std::to_string(k));
    }
}

} // namespace

const std::vector<LevelCell>& LevelOneGuidedCells() {
    // The centre cell and the two to its left; x grows to the right.
    static const std::vector<LevelCell> cells = {{0, 0}, {-1, 0}, {-2, 0}};
    return cells;
}

std::vector<std::string> CheckLevelDefinition(const LevelDefinition& def, int level) {
    std::vector<std::string> out;
    const int tiles = def.CellCount();
    // Zero tiles also pass the multiple-of-three test below, so an empty level needs this message
    // of its own.
    if (tiles == 0) out.push_back("the level has no tiles");
    // The board refuses such a level (its log says "Số phần tử phải là x3"): three alike leave the bar.
    if (tiles % 3 != 0)
        out.push_back("the level has " + std::to_string(tiles) +
                      " tiles, not a multiple of three (tiles leave the bar in threes)");
    for (std::size_t k = 0; k < def.floors.size(); ++k) {
        const LevelFloor& floor = def.floors[k];
        const std::string name = "floor index " + std::to_string(k) + " (" + floor.name + ")";
        // Skipped when the whole level is empty, which has been reported once already.
        if (floor.cells.empty() && tiles > 0) out.push_back(name + " has no tiles");
        for (const LevelCell& c : floor.cells) {
            // Farthest edge of the tile from the board's centre. A tile centred 3 tiles off
            // reaches 3.5, within the 3.75 allowed across; one centred 4 tiles off reaches 4.5 and
            // is outside. The small tolerance below absorbs float rounding for a tile ending
            // exactly on the border.
            const float x = std::fabs(floor.WorldX(c)) + LEVEL_TILE_SIZE / 2;
            const float y = std::fabs(floor.WorldY(c)) + LEVEL_TILE_SIZE / 2;
            if (x > PLAY_HALF_WIDTH + 1e-4f || y > PLAY_HALF_HEIGHT + 1e-4f) {
                out.push_back(name + " cell " + CellText(c) + " lies outside the play area");
                // One message per floor is enough: a shifted floor would otherwise list many
                // cells.
                break;
            }
        }
    }
    const int kinds = static_cast<int>(def.kinds.size());
    // Each kind needs a triple of its own: 30 tiles make 10 triples, so an 11th kind cannot
    // appear.
    if (tiles > 0 && kinds > tiles / 3)
        out.push_back(std::to_string(kinds) + " kinds but only " + std::to_string(tiles / 3) +
                      " triples: some kinds never appear");
    CheckScoring(def.configLevelGame, out);
    if (level == 1) CheckLevelOne(def, out);
    return out;
}

LevelCheckReport CheckLevelFile(const std::string& path, int level) {
    LevelCheckReport report;
    ++report.files;
    const LevelFileResult loaded = LoadLevelFile(path);
    if (!loaded.ok()) {
        // The loader's error already names the file.
        const std::string reason =
            loaded.error.rfind(path + ": ", 0) == 0 ? loaded.error.substr(path.size() + 2) : loaded.error;
        // The path has its own field, so the prefix is cut from the reason to avoid naming the
        // file twice.
        report.problems.push_back({path, reason});
        return report;
    }
    const std::vector<std::string> problems = CheckLevelDefinition(loaded.level, level);
    for (const std::string& p : problems)
        report.problems.push_back({path, p});
    if (problems.empty()) ++report.goodFiles;
    const int tiles = loaded.level.CellCount();
    // Independent of the problems found: a level with, say, bad scoring is still kept here as long
    // as its tiles come in threes.
    if (tiles > 0 && tiles % 3 == 0) report.loaded.push_back({path, loaded.level});
    return report;
}
