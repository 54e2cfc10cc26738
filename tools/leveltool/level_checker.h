#pragma once
// Checks level files for what the game and a fair player need beyond a readable map.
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
    // The levels that loaded, for checks that need the level itself (the solver's).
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

// Loads and checks every Level<N>.tmj of `dir`, and reports levels missing between 1 and the highest one.
LevelCheckReport CheckLevelDir(const std::string& dir);
