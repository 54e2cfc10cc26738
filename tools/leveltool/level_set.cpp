/*
 * Lists, protects and writes the numbered level files of a folder. GenerateLevelSet prepares the
 * folder, reads the hand-edited list and the layout variants once, then goes through the range and
 * either keeps a level or generates it again. The variants file records the seed it belongs to,
 * and its entries are used only under that seed. A file that cannot be written is noted in the
 * summary and the run goes on.
 */
#include "level_set.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/LevelFile.h"
#include "engine/tiled_map.h"
#include "level_generator.h"
#include "level_writer.h"

std::string LevelFileName(int level) {
    return "Level" + std::to_string(level) + ".tmj";
}

std::vector<int> ListLevelFiles(const std::string& dir) {
    std::vector<int> levels;
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // "Level" and ".tmj" take 9 characters, so a longer name has at least one character
        // between them, which makes digits[0] valid below.
        if (name.size() <= 9 || name.rfind("Level", 0) != 0 || name.substr(name.size() - 4) != ".tmj")
            continue;
        const std::string digits = name.substr(5, name.size() - 9);
        // Leading zeros are refused because LevelFileName writes none, so a number stands for one
        // file name. Six digits at most keep atoi within int.
        if (digits[0] == '0' || digits.size() > 6 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        levels.push_back(std::atoi(digits.c_str()));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::set<int> ReadHandEditedList(const std::string& dir, std::vector<std::string>* badLines) {
    std::set<int> levels;
    std::ifstream in(dir + "/hand_edited.txt");
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        const std::string text = line.substr(0, line.find('#'));
        std::istringstream words(text);
        std::string word, extra;
        if (!(words >> word)) continue;
        char* end = nullptr;
        const long level = std::strtol(word.c_str(), &end, 10);
        // "12 # redone" gives 12, while "12a", "0" and "12 13" are reported as bad lines and
        // skipped.
        if (*end != '\0' || level < 1 || (words >> extra)) {
            if (badLines) badLines->push_back("hand_edited.txt:" + std::to_string(lineNo) + ": " + line);
            continue;
        }
        levels.insert(static_cast<int>(level));
    }
    return levels;
}

// Checks the list first, then the map's own property, and falls back to a text search when the map
// cannot be parsed. True means the generator must leave the file alone.
bool IsHandEdited(const std::string& dir, int level, const std::set<int>& handEditedList) {
    if (handEditedList.count(level)) return true;
    const std::string path = dir + "/" + LevelFileName(level);
    std::ifstream probe(path);
    if (!probe) return false;
    const eng::TiledMapResult map = eng::ReadTiledMap(path);
    if (map.ok()) return map.map.properties.GetBool("handEdited", false);
    // A broken file that mentions the flag is a designer's work in progress: keep it.
    std::ostringstream text;
    // `probe` has not been read from yet, so this copies the whole file.
    text << probe.rdbuf();
    return text.str().find("\"handEdited\"") != std::string::npos;
}

std::map<int, int> ReadLevelVariants(const std::string& dir, std::uint32_t seed) {
    std::map<int, int> variants;
    std::ifstream in(dir + "/" + LEVEL_VARIANTS_FILE);
    std::string line;
    bool seedMatches = false;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first;
        long value = 0;
        if (!(words >> first >> value)) continue;
        if (first == "seed") {
            // The result is applied after the loop, so the seed line may stand anywhere; if there
            // are several, the last one counts.
            seedMatches = static_cast<std::uint32_t>(value) == seed;
            continue;
        }
        char* end = nullptr;
        const long level = std::strtol(first.c_str(), &end, 10);
        if (*end == '\0' && level >= 1 && value != 0)
            variants[static_cast<int>(level)] = static_cast<int>(value);
    }
    // A variant number belongs to the seed it was chosen with. A file without a seed line is
    // dropped as well.
    if (!seedMatches) variants.clear();
    return variants;
}

bool WriteLevelVariants(const std::string& dir, std::uint32_t seed, const std::map<int, int>& variants) {
    std::ostringstream text;
    text << "# Layout variants chosen by `tiletrio-levels tune`: level, variant. `generate` with this seed\n"
            "# reads them; levels not listed use variant 0.\n";
    // ReadLevelVariants needs this line; without it the entries would be ignored.
    text << "seed " << seed << "\n";
    for (const auto& [level, variant] : variants)
        if (variant != 0) text << level << " " << variant << "\n";
    return WriteTextFile(dir + "/" + LEVEL_VARIANTS_FILE, text.str());
}

GenerateSummary GenerateLevelSet(const GenerateOptions& options) {
    GenerateSummary summary;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(options.outDir, ec);
    // The maps name their tileset by a relative path; give a new folder its own copy so Tiled opens them.
    const fs::path sourceDir = fs::path(TT_ASSET_DIR) / "NewLevel";
    for (const char* name : {"tiles.tsj", "tile.png"}) {
        const fs::path target = fs::path(options.outDir) / name;
        // Copies only what is absent, so a tileset already in the folder is not overwritten.
        if (!fs::exists(target) && fs::exists(sourceDir / name)) fs::copy_file(sourceDir / name, target, ec);
    }
    const std::set<int> handEdited = ReadHandEditedList(options.outDir);
    const std::map<int, int> variants = ReadLevelVariants(options.outDir, options.seed);
    for (int level = options.from; level <= options.to; ++level) {
        // Must come before the write below, which would replace a designer's work.
        if (IsHandEdited(options.outDir, level, handEdited)) {
            summary.kept.push_back(level);
            continue;
        }
        const std::string path = options.outDir + "/" + LevelFileName(level);
        if (WriteTextFile(path, WriteLevelJson(GenerateLevel(
                                    level, options.seed, variants.count(level) ? variants.at(level) : 0))))
            ++summary.written;
        else
            summary.errors.push_back(path + ": cannot write");
    }
    return summary;
}
