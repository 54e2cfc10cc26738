#pragma once
// Writes a small GNU .mo catalogue in memory, as msgfmt lays one out (header, two tables, strings),
// for tests of the reader and of a language whose catalogue lacks a text.
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace test_mo {

// key: "msgid" (or "ctx\x04msgid", or "one\0many" for a plural); value: the forms, NUL-separated.
using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::string Bytes(const Entries& entries, const std::string& pluralForms = "") {
    Entries all = entries;
    all.insert(all.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n" +
                                     (pluralForms.empty() ? "" : "Plural-Forms: " + pluralForms + "\n")});
    std::string out;
    auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    const auto n = static_cast<std::uint32_t>(all.size());
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::uint32_t at = translations + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(0);
    std::string strings;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keys, values;
    for (const auto& [k, v] : all) {
        keys.push_back(
            {static_cast<std::uint32_t>(k.size()), at + static_cast<std::uint32_t>(strings.size())});
        strings += k;
        strings += '\0';
    }
    for (const auto& [k, v] : all) {
        values.push_back(
            {static_cast<std::uint32_t>(v.size()), at + static_cast<std::uint32_t>(strings.size())});
        strings += v;
        strings += '\0';
    }
    for (auto [len, off] : keys) {
        word(len);
        word(off);
    }
    for (auto [len, off] : values) {
        word(len);
        word(off);
    }
    return out + strings;
}

inline void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace test_mo
