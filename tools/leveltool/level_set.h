#pragma once
// A folder of level files: which levels it holds and which of them a designer has taken over.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// File name of a level inside the folder: "Level<level>.tmj".
std::string LevelFileName(int level);

// Level numbers of the Level<N>.tmj files in `dir`, ascending.
std::vector<int> ListLevelFiles(const std::string& dir);

// Levels listed in <dir>/hand_edited.txt (one number per line, '#' starts a comment). Lines that are not
// a level number go to `badLines` as "hand_edited.txt:<line>: <text>".
std::set<int> ReadHandEditedList(const std::string& dir, std::vector<std::string>* badLines = nullptr);

// Whether the generator must leave this level's file alone: listed as hand-edited, or its map says
// handEdited = true.
bool IsHandEdited(const std::string& dir, int level, const std::set<int>& handEditedList);

// File next to the levels recording the layout variant tune chose for each level it redrew.
constexpr const char* LEVEL_VARIANTS_FILE = "variants.txt";

// Level -> variant from <dir>/variants.txt when it was written for `seed`; empty otherwise (or unreadable).
std::map<int, int> ReadLevelVariants(const std::string& dir, std::uint32_t seed);
// Writes the variants (zeros left out) for `seed`; false when the file cannot be written.
bool WriteLevelVariants(const std::string& dir, std::uint32_t seed, const std::map<int, int>& variants);

struct GenerateOptions {
    std::uint32_t seed = 0;
    std::string outDir;
    int from = 1;
    int to = 1;
};

struct GenerateSummary {
    int written = 0;
    std::vector<int> kept;           // hand-edited levels left alone
    std::vector<std::string> errors; // files that could not be written
};

// Writes levels from..to into outDir from the seed, skipping hand-edited ones; copies the tileset in.
// Levels listed in outDir's variants file (for this seed) get their tuned variant.
GenerateSummary GenerateLevelSet(const GenerateOptions& options);
