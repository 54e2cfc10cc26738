#pragma once
// Checks a folder of level files (the level tool's check); one file's checks are the game's own.
#include <string>

#include "board/LevelCheck.h"

// Loads and checks every Level<N>.tmj of `dir`, and reports levels missing between 1 and the highest one.
LevelCheckReport CheckLevelDir(const std::string& dir);
