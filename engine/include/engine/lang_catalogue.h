#pragma once
// A compiled GNU gettext catalogue (.mo) read by our own code, and its Plural-Forms rule: the game
// never asks the C library (a fresh system has no locales generated and the browser has none).
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// "nplurals=3; plural=(n==1 ? 0 : ...);": the C-like expression of a catalogue's header, parsed once.
class PluralRule {
public:
    // Nullopt with `error` for an expression that does not parse or a count outside 1..6.
    static std::optional<PluralRule> Parse(const std::string& header, std::string* error = nullptr);
    // English's: two forms, the second for every n but 1.
    static PluralRule English();

    int Count() const { return count_; }
    // The form for n, within 0..Count()-1 (an expression answering beyond that picks the last).
    int FormFor(unsigned long long n) const;

    struct Node;

private:
    int count_ = 2;
    std::shared_ptr<const Node> root_;
};

class Catalogue {
public:
    // Nullopt with `error` when the bytes are not a whole .mo file (every offset is checked).
    static std::optional<Catalogue> FromMo(const std::string& bytes, std::string* error = nullptr);

    // The translation of msgid (with a context: "ctx\x04msgid"); null when the catalogue lacks it or
    // its translation is empty.
    const std::string* Find(const std::string& key) const;
    // The plural form for n of the entry whose singular msgid is `key`; null when missing.
    const std::string* FindPlural(const std::string& key, unsigned long long n) const;
    bool Has(const std::string& key) const { return entries_.count(key) != 0; }
    const PluralRule& Plural() const { return plural_; }
    std::size_t Size() const { return entries_.size(); }
    // Every msgid (context-prefixed as in Find), and an entry's forms (one unless plural), for checks.
    std::vector<std::string> Keys() const;
    const std::vector<std::string>* Forms(const std::string& key) const;
    // A plural entry's English plural msgid ("" for a plain entry).
    std::string PluralKey(const std::string& key) const;

private:
    std::unordered_map<std::string, std::vector<std::string>> entries_;
    std::unordered_map<std::string, std::string> pluralKeys_;
    PluralRule plural_ = PluralRule::English();
};

} // namespace eng
