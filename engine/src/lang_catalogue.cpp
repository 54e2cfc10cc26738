/*
 * Loads a compiled gettext catalogue (.mo) from a string of bytes and answers lookups of
 * translated text, picking plural forms by the rule the catalogue itself carries.
 * Catalogue::FromMo walks the two string tables, and the entry with the empty key supplies the
 * Plural-Forms line for PluralRule::Parse. Parse runs Parser over the expression and keeps the
 * tree it builds; FormFor evaluates that tree with Eval for a given number. FindPlural joins both
 * halves: the rule gives an index, the entry gives the string at it. A failure in parsing or
 * loading comes back as an empty optional, with the reason in *error if the caller passed one.
 */
#include "engine/lang_catalogue.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace eng {

// ---- Plural-Forms: a recursive-descent parser of C's expression grammar over n ----

struct PluralRule::Node {
    // Number and N are leaves. Not and Neg use only a, the binary operators use a and b, and If
    // uses all three: a is the condition, b the result when it is non-zero, c the other one.
    enum class Op { Number, N, Not, Neg, Mul, Div, Mod, Add, Sub, Lt, Gt, Le, Ge, Eq, Ne, And, Or, If };
    Op op = Op::Number;
    unsigned long long value = 0;
    std::shared_ptr<const Node> a, b, c;
};

namespace {
using Node = PluralRule::Node;
using Op = Node::Op;
using NodePtr = std::shared_ptr<const Node>;

// A hostile header cannot nest deeper than this (the real ones nest four levels).
constexpr int kMaxDepth = 64;

// Each grammar method returns a node, or null once Fail has recorded a reason, and callers pass
// the null straight up. The parser keeps a reference to the text, so the string must outlive it.
class Parser {
public:
    explicit Parser(const std::string& s) : s_(s) {}
    NodePtr Whole() {
        NodePtr e = Ternary(0);
        Space();
        // An expression that parses but leaves text behind is an error: "n 1" yields the node for
        // n, then fails with unexpected "1".
        if (e && pos_ != s_.size()) return Fail("unexpected \"" + s_.substr(pos_, 8) + "\"");
        return e;
    }
    std::string error;

private:
    const std::string& s_;
    std::size_t pos_ = 0;

    NodePtr Fail(const std::string& why) {
        // The first reason wins, so a later failure on the way out cannot hide the place where
        // parsing broke.
        if (error.empty()) error = why;
        return nullptr;
    }
    void Space() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
    }
    bool Eat(const char* token) {
        // Blanks are skipped even when the token then fails to match, which is harmless because no
        // token depends on them.
        Space();
        const std::size_t n = std::strlen(token);
        if (s_.compare(pos_, n, token) != 0) return false;
        // "<" must not take the first half of "<=", nor "!" of "!=", nor "|" of "||" alone.
        if (n == 1 && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=' && std::strchr("<>!=", token[0]))
            return false;
        pos_ += n;
        return true;
    }
    static NodePtr Make(Op op, NodePtr a = nullptr, NodePtr b = nullptr, NodePtr c = nullptr) {
        auto n = std::make_shared<Node>();
        n->op = op;
        n->a = std::move(a);
        n->b = std::move(b);
        n->c = std::move(c);
        return n;
    }
    // The part after ":" is parsed by Ternary again, which makes chains group to the right: "n==1
    // ? 0 : n==2 ? 1 : 2" becomes If(n==1, 0, If(n==2, 1, 2)). Each arm adds one to the depth, so
    // a long chain also counts towards kMaxDepth.
    NodePtr Ternary(int depth) {
        if (depth > kMaxDepth) return Fail("nested too deeply");
        NodePtr cond = Binary(0, depth);
        if (!cond || !Eat("?")) return cond;
        NodePtr yes = Ternary(depth + 1);
        if (!yes) return nullptr;
        if (!Eat(":")) return Fail("\"?\" without \":\"");
        NodePtr no = Ternary(depth + 1);
        return no ? Make(Op::If, cond, yes, no) : nullptr;
    }
    // Binary operators by C's precedence, loosest first.
    NodePtr Binary(int level, int depth) {
        struct Level {
            const char* tokens[4];
            Op ops[4];
        };
        static const Level kLevels[] = {
            {{"||"}, {Op::Or}},
            {{"&&"}, {Op::And}},
            {{"==", "!="}, {Op::Eq, Op::Ne}},
            {{"<=", ">=", "<", ">"}, {Op::Le, Op::Ge, Op::Lt, Op::Gt}},
            {{"+", "-"}, {Op::Add, Op::Sub}},
            {{"*", "/", "%"}, {Op::Mul, Op::Div, Op::Mod}},
        };
        constexpr int kCount = sizeof kLevels / sizeof kLevels[0];
        // Past the tightest binary level only a unary operator, a parenthesis, n or a number can
        // follow.
        if (level == kCount) return Unary(depth);
        NodePtr left = Binary(level + 1, depth);
        // The loop folds operators of equal precedence to the left: "n - 1 - 1" becomes Sub(Sub(n,
        // 1), 1). The right operand is parsed one level tighter, so it cannot swallow the next
        // operator of this level.
        while (left) {
            bool found = false;
            // Unused token slots are null and end the scan; the bound of 4 covers the level that
            // fills every slot.
            for (int i = 0; i < 4 && kLevels[level].tokens[i]; ++i) {
                if (!Eat(kLevels[level].tokens[i])) continue;
                NodePtr right = Binary(level + 1, depth);
                if (!right) return nullptr;
                left = Make(kLevels[level].ops[i], left, right);
                found = true;
                break;
            }
            if (!found) break;
        }
        return left;
    }
    NodePtr Unary(int depth) {
        // Checked here as well as in Ternary, because a run of "!" or "-" recurses through Unary
        // alone.
        if (depth > kMaxDepth) return Fail("nested too deeply");
        if (Eat("!")) {
            NodePtr a = Unary(depth + 1);
            return a ? Make(Op::Not, a) : nullptr;
        }
        if (Eat("-")) {
            NodePtr a = Unary(depth + 1);
            return a ? Make(Op::Neg, a) : nullptr;
        }
        if (Eat("(")) {
            NodePtr e = Ternary(depth + 1);
            if (!e) return nullptr;
            if (!Eat(")")) return Fail("\"(\" without \")\"");
            return e;
        }
        Space();
        if (pos_ < s_.size() && s_[pos_] == 'n') {
            ++pos_;
            return Make(Op::N);
        }
        if (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
            auto n = std::make_shared<Node>();
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
                // Tested before the next digit is added, so the largest number that can pass is
                // 1000000009, far from overflowing 64 bits.
                if (n->value > 100000000) return Fail("number too large");
                n->value = n->value * 10 + static_cast<unsigned>(s_[pos_++] - '0');
            }
            return n;
        }
        return Fail(pos_ < s_.size() ? "unexpected \"" + s_.substr(pos_, 8) + "\""
                                     : "the expression ends early");
    }
};

// Computes in unsigned 64-bit arithmetic, where results below zero wrap: "n - 2" for n = 1 gives
// 18446744073709551615. Comparisons and logical operators give 0 or 1, so a rule such as "n != 1"
// is itself a form index.
unsigned long long Eval(const Node& e, unsigned long long n) {
    switch (e.op) {
    case Op::Number:
        return e.value;
    case Op::N:
        return n;
    case Op::Not:
        return !Eval(*e.a, n);
    case Op::Neg:
        return 0 - Eval(*e.a, n);
    case Op::If:
        return Eval(*e.a, n) ? Eval(*e.b, n) : Eval(*e.c, n);
    case Op::And:
        return Eval(*e.a, n) && Eval(*e.b, n);
    case Op::Or:
        return Eval(*e.a, n) || Eval(*e.b, n);
    default:
        break;
    }
    const unsigned long long a = Eval(*e.a, n), b = Eval(*e.b, n);
    switch (e.op) {
    case Op::Mul:
        return a * b;
    case Op::Div:
        // Division by zero would be undefined behaviour and the divisor comes from the file, so
        // here and in Mod it gives 0.
        return b ? a / b : 0;
    case Op::Mod:
        return b ? a % b : 0;
    case Op::Add:
        return a + b;
    case Op::Sub:
        return a - b;
    case Op::Lt:
        return a < b;
    case Op::Gt:
        return a > b;
    case Op::Le:
        return a <= b;
    case Op::Ge:
        return a >= b;
    case Op::Eq:
        return a == b;
    case Op::Ne:
        return a != b;
    default:
        return 0;
    }
}

// The value of "name=...;" in a header line, without the ';'.
bool Field(const std::string& text, const char* name, std::string& out) {
    std::size_t at = text.find(name);
    if (at == std::string::npos) return false;
    // The first "=" after the name ends the search, so any "==" or "!=" inside the expression
    // stays in the value.
    at = text.find('=', at);
    if (at == std::string::npos) return false;
    std::size_t end = text.find(';', at);
    out = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    return true;
}
} // namespace

std::optional<PluralRule> PluralRule::Parse(const std::string& header, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<PluralRule> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::string count, expr;
    if (!Field(header, "nplurals", count)) return fail("no nplurals");
    // "nplurals" contains "plural": the expression's field comes after the count's.
    const std::size_t after = header.find(';', header.find("nplurals"));
    if (after == std::string::npos || !Field(header.substr(after), "plural", expr))
        return fail("no plural expression");
    std::size_t used = 0;
    int n = 0;
    try {
        // stoi skips leading blanks and throws both for text without digits and for a number
        // outside int; either way the header is refused.
        n = std::stoi(count, &used);
    } catch (...) {
        return fail("nplurals is not a number");
    }
    // At least one form is required because FormFor falls back to count_ - 1, which must be a
    // valid index.
    if (n < 1 || n > 6) return fail("nplurals=" + count + " (1 to 6 forms)");
    Parser parser(expr);
    NodePtr root = parser.Whole();
    if (!root) return fail("plural=" + expr + ": " + parser.error);
    PluralRule rule;
    rule.count_ = n;
    rule.root_ = std::move(root);
    return rule;
}

PluralRule PluralRule::English() {
    // Dereferenced unchecked because this fixed header is known to parse. It gives form 0 for n =
    // 1 and form 1 for every other number.
    return *Parse("nplurals=2; plural=(n != 1);");
}

int PluralRule::FormFor(unsigned long long n) const {
    // A rule that was never parsed has no tree and behaves like the English one.
    if (!root_) return n == 1 ? 0 : 1;
    const unsigned long long form = Eval(*root_, n);
    // Compared while still unsigned, so a wrapped, huge result cannot turn into a negative index.
    // Results out of range take the last form: with two forms, a result of 3 gives 1.
    return form < static_cast<unsigned long long>(count_) ? static_cast<int>(form) : count_ - 1;
}

// ---- the .mo file: a header, two tables of (length, offset) and the strings they point at ----

std::optional<Catalogue> Catalogue::FromMo(const std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<Catalogue> {
        if (error) *error = why;
        return std::nullopt;
    };
    const std::size_t size = bytes.size();
    // This also covers the header reads below, which go up to byte 19 without checks of their own.
    if (size < 28) return fail("too short for a catalogue (" + std::to_string(size) + " bytes)");
    auto byte = [&](std::size_t at) {
        // Going through unsigned char keeps a byte such as 0xde from being sign-extended to
        // 0xffffffde, which would spoil the words put together with "|".
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
    };
    // Read as little-endian on any machine; a file written in the other byte order shows the same
    // number with its bytes reversed, and word() then follows that order.
    const std::uint32_t magic = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    bool little;
    if (magic == 0x950412deu)
        little = true;
    else if (magic == 0xde120495u)
        little = false;
    else
        return fail("not a catalogue (its first bytes are not a .mo file's)");
    auto word = [&](std::size_t at) -> std::uint32_t {
        return little ? byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24
                      : byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    };
    // Only the upper half of the revision, the major number, decides; a differing minor number is
    // accepted.
    if ((word(4) >> 16) > 1) return fail("revision " + std::to_string(word(4) >> 16) + " is not known");
    // Widened to 64 bits so that the sums and products in the bounds checks cannot wrap round and
    // let a bad table through.
    const std::uint64_t count = word(8), originals = word(12), translations = word(16);
    if (originals + count * 8 > size || translations + count * 8 > size)
        return fail("its tables run past the end of the file");
    auto text = [&](std::uint64_t table, std::uint64_t i, std::string& out) {
        const std::uint64_t length = word(table + i * 8), offset = word(table + i * 8 + 4);
        // The test is ">=" because the closing NUL at offset + length must lie inside the file
        // too.
        if (offset + length >= size || bytes[offset + length] != '\0') return false; // ends in a NUL
        out.assign(bytes, offset, length);
        return true;
    };
    Catalogue cat;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string key, value;
        if (!text(originals, i, key) || !text(translations, i, value))
            return fail("string " + std::to_string(i) + " runs past the end of the file");
        // A plural entry's key is "singular\0plural"; its value holds the forms, NUL-separated.
        if (auto nul = key.find('\0'); nul != std::string::npos) {
            // For "file\0files" this stores "files" under "file", and the key is then cut so that
            // the forms are also filed under "file".
            cat.pluralKeys_[key.substr(0, nul)] = key.substr(nul + 1);
            key.resize(nul);
        }
        std::vector<std::string> forms;
        std::size_t start = 0;
        // A value without a NUL gives one form, and an empty value gives one empty form, which the
        // lookups treat as untranslated.
        for (;;) {
            std::size_t nul = value.find('\0', start);
            forms.push_back(value.substr(start, nul == std::string::npos ? std::string::npos : nul - start));
            if (nul == std::string::npos) break;
            start = nul + 1;
        }
        // The empty key holds the catalogue's header lines, not a translation; the continue below
        // keeps it out of entries_.
        if (key.empty()) {
            for (std::size_t at = 0; at < value.size();) {
                std::size_t end = value.find('\n', at);
                std::string line = value.substr(at, end == std::string::npos ? std::string::npos : end - at);
                // rfind from position 0 matches only at the start of the line; 13 is the length of
                // the prefix.
                if (line.rfind("Plural-Forms:", 0) == 0) {
                    std::string why;
                    auto rule = PluralRule::Parse(line.substr(13), &why);
                    if (!rule) return fail("its Plural-Forms: " + why);
                    cat.plural_ = *rule;
                }
                if (end == std::string::npos) break;
                at = end + 1;
            }
            continue;
        }
        cat.entries_[key] = std::move(forms);
    }
    return cat;
}

// An empty translation gives null just as a missing key does. The pointer refers into the
// catalogue and must not outlive it.
const std::string* Catalogue::Find(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.empty() || it->second[0].empty()) return nullptr;
    return &it->second[0];
}

const std::string* Catalogue::FindPlural(const std::string& key, unsigned long long n) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    const auto form = static_cast<std::size_t>(plural_.FormFor(n));
    // No other form stands in for a missing one: an entry with a single form gives null when the
    // rule picks form 1.
    if (form >= it->second.size() || it->second[form].empty()) return nullptr;
    return &it->second[form];
}

// Unlike Find, this returns the forms as stored, empty ones included.
const std::vector<std::string>* Catalogue::Forms(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string Catalogue::PluralKey(const std::string& key) const {
    auto it = pluralKeys_.find(key);
    return it == pluralKeys_.end() ? "" : it->second;
}

std::vector<std::string> Catalogue::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [k, v] : entries_)
        keys.push_back(k);
    return keys;
}

} // namespace eng
