#pragma once
// Best stars per level, in the order the levels first got a record, with the stored JSON form.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class LevelStarTable {
public:
    using Entry = std::pair<int, int>; // level, stars

    bool Has(int level) const { return index_.count(level) > 0; }
    // Stars of level, 0 when it has no record.
    int Stars(int level) const;
    // Replaces the stars of level, or appends level at the end when it has no record.
    void Set(int level, int stars);
    void Clear();
    int size() const { return static_cast<int>(entries_.size()); }
    // Entries in insertion order.
    const std::vector<Entry>& entries() const { return entries_; }

    // The stored form: a JSON array of "level_stars" strings in insertion order, without whitespace.
    std::string ToJson() const;
    // Reads the stored form. Elements that are not "digits_digits" with level >= 1 and stars 0..3 are
    // skipped; a level listed again keeps its first place and the better stars. Each problem is
    // described in *problems; text that is not such an array gives an empty table.
    static LevelStarTable FromJson(const std::string& text, std::vector<std::string>* problems);

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, size_t> index_; // level → position in entries_
};
