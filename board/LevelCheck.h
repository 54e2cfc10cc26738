#pragma once
// Checks a level file for what the game and a fair player need beyond a readable map: the game runs
// them on --level-file, the level tool on the whole level set.
#include <string>
#include <vector>

#include "board/LevelFile.h"

struct LevelProblem {
    std::string file;
    std::string reason;
};

struct LevelCheckReport {
    int files = 0;     // level files found
    int goodFiles = 0; // files without any problem
    std::vector<LevelProblem> problems;
    // The levels that loaded and can be dealt, for checks that need the level itself (the solver's);
    // a level whose tiles do not come in threes is not dealt by the board, so it has nothing to solve.
    struct Loaded {
        std::string path;
        LevelDefinition level;
    };
    std::vector<Loaded> loaded;
};

// Problems of one loaded level; `level` is its number (level 1 has the guided cells), 0 when unknown.
std::vector<std::string> CheckLevelDefinition(const LevelDefinition& def, int level);

// Loads and checks one level file; `level` is its number, 0 when unknown.
LevelCheckReport CheckLevelFile(const std::string& path, int level);

// The cells level 1 keeps free on floor index 1 for the guided tiles.
const std::vector<LevelCell>& LevelOneGuidedCells();
