#pragma once
// The procedural level set: a gentle climb in size, floors and kinds, with milestones and breathers.
#include <cstdint>

#include "board/LevelFile.h"
#include "level_shapes.h"

// Seed of the committed level set.
constexpr std::uint32_t LEVEL_DEFAULT_SEED = 20240;
// Board area the generator paints: 7 columns (x -3..3) by 9 rows (y -4..4).
constexpr int LEVEL_MAP_WIDTH = 7;
constexpr int LEVEL_MAP_HEIGHT = 9;
// Most floors and tiles a generated level has.
constexpr int LEVEL_MAX_FLOORS = 9;
constexpr int LEVEL_MAX_TILES = 210;

// What a level should be, before any cell is painted.
struct LevelPlan {
    int level = 0;
    int targetTiles = 0;
    int floors = 0;
    int kinds = 0;
    bool milestone = false; // every tenth level: a little harder
    bool breather = false;  // the level after a milestone: a little easier
};

// The figures for one level (pure function of seed and level).
LevelPlan PlanLevel(int level, std::uint32_t seed);

// The figure family of a level; never the same for two consecutive levels.
LevelShape ShapeForLevel(int level, std::uint32_t seed);

// A complete level: painted floors (tile count a multiple of three), kinds and scoring record.
// `variant` 0 is the level's first draw; others (used by tune) draw another layout of the same figure,
// and from 3 on (or -3 down) with one kind fewer (more) per step of three.
LevelDefinition GenerateLevel(int level, std::uint32_t seed, int variant = 0);

// Kinds a variant adds to the level's plan (negative: fewer kinds, an easier board).
int VariantKindShift(int variant);

// Scoring record for a board of that size: longer grace and lower thresholds as boards grow.
ConfigLevelGame ScoringForLevel(int tiles, int floors, int kinds, bool milestone);
