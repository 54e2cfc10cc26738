#pragma once
// Writes a level as a Tiled 1.8 JSON map (the layout Tiled itself saves, one map row per line).
#include <string>

#include "board/LevelFile.h"

// Tiled map JSON for the level: map size, origin and floors from `level`, tileset "tiles.tsj" next to it.
std::string WriteLevelJson(const LevelDefinition& level);

// Writes the text to a file; false when it cannot be written.
bool WriteTextFile(const std::string& path, const std::string& text);

// Joins numbers as "0,25,50,75" (decimals only where needed).
std::string JoinLevelNumbers(const std::vector<float>& values);
std::string JoinLevelNumbers(const std::vector<int>& values);
