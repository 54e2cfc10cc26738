// Level-star parser: the input is the stored best-stars value (a JSON array of "level_stars" strings).
// Whatever it reads must be a valid table that stores and reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "state/LevelStarTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const LevelStarTable table = LevelStarTable::FromJson(text, &problems);
    for (const LevelStarTable::Entry& e : table.entries()) {
        FUZZ_CHECK(e.first >= 1);
        FUZZ_CHECK(e.second >= 0 && e.second <= 3);
        FUZZ_CHECK(table.Stars(e.first) == e.second);
    }
    std::vector<std::string> again;
    const LevelStarTable copy = LevelStarTable::FromJson(table.ToJson(), &again);
    FUZZ_CHECK(again.empty());
    FUZZ_CHECK(copy.entries() == table.entries());
    return 0;
}
