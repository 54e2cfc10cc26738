#pragma once
// Playing a designer's own level map: the level tool's checks first, then the map stands in for a level.
#include <string>

// The level a map plays as when no --level is given (level 1 would bring the first-level guide).
constexpr int kLevelFileLevel = 2;

// Checks the map at `path` as `tiletrio-levels check` does; when it passes, level `level` plays it.
// Otherwise false with "<file>: <reason>" in `error`.
bool UseLevelFile(const std::string& path, int level, std::string* error);
