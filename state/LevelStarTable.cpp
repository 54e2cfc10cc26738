#include "state/LevelStarTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace {

// Parses digits only (no sign, no spaces) into a non-negative int; false when empty or too large.
bool ParseDigits(const std::string& text, int* out) {
    if (text.empty()) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max()) return false;
    }
    *out = static_cast<int>(value);
    return true;
}

// Parses digits only into a star count, saturating at 3; false when empty or not digits.
bool ParseStars(const std::string& text, int* out, bool* above) {
    if (text.empty()) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = std::min(value * 10 + (c - '0'), 4);
    }
    *above = value > 3;
    *out = std::min(value, 3);
    return true;
}

} // namespace

int LevelStarTable::Stars(int level) const {
    auto it = index_.find(level);
    return it == index_.end() ? 0 : entries_[it->second].second;
}

void LevelStarTable::Set(int level, int stars) {
    auto it = index_.find(level);
    if (it != index_.end()) {
        entries_[it->second].second = stars;
        return;
    }
    index_[level] = entries_.size();
    entries_.emplace_back(level, stars);
}

void LevelStarTable::Clear() {
    entries_.clear();
    index_.clear();
}

std::string LevelStarTable::ToJson() const {
    nlohmann::json array = nlohmann::json::array();
    for (const Entry& e : entries_)
        array.push_back(std::to_string(e.first) + "_" + std::to_string(e.second));
    return array.dump();
}

LevelStarTable LevelStarTable::FromJson(const std::string& text, std::vector<std::string>* problems) {
    LevelStarTable table;
    nlohmann::json array = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (array.is_discarded() || !array.is_array()) {
        problems->push_back("not a JSON array of strings: " + text);
        return table;
    }
    for (const nlohmann::json& element : array) {
        if (!element.is_string()) {
            // Only a plain value is quoted: dumping a nested one recurses as deep as it is nested, and a
            // damaged store may hold an array nested a hundred thousand deep.
            problems->push_back(std::string("element is not a string: ") +
                                (element.is_structured() ? element.type_name() : element.dump()));
            continue;
        }
        const std::string& item = element.get_ref<const std::string&>();
        const size_t cut = item.find('_');
        int level = 0;
        int stars = 0;
        bool above = false;
        if (cut == std::string::npos || !ParseDigits(item.substr(0, cut), &level) ||
            !ParseStars(item.substr(cut + 1), &stars, &above) || level < 1) {
            problems->push_back("element is not level_stars: \"" + item + "\"");
            continue;
        }
        // The level was won: its record is kept at the best a level gives, not dropped.
        if (above) problems->push_back("element \"" + item + "\" has more than 3 stars; counting 3");
        if (table.Has(level)) {
            problems->push_back("level " + std::to_string(level) +
                                " is listed twice; keeping the better stars");
            stars = std::max(stars, table.Stars(level));
        }
        table.Set(level, stars);
    }
    return table;
}
