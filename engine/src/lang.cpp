
/*
 * Shows the game's texts in the chosen language while the rest of the code goes on handling them
 * in English. Format, Plural, Number and Duration return English and remember the recipe it was
 * made from; Shown later looks that English up in the catalogue or makes it again from its recipe.
 * Tr and TrC translate at once. Set switches the language, drops the texts already rendered and
 * raises a generation number by which callers can notice the change. A text without a translation
 * stays in English.
 */
#include <atomic>
#include <cctype>
#include <cstring>

#include "engine/assets.h"
#include "engine/file_read.h"
#include "engine/lang.h"
#include "engine/lang_catalogue.h"
#include "engine/log.h"
#include "engine_context.h"

namespace eng::Lang {
namespace {

// Relaxed order makes the number itself readable from any thread, but it publishes nothing else: a
// thread that sees a new value has no guarantee of seeing the matching LangState.
std::atomic<unsigned> g_generation{0};

LangState& State() {
    return Context().lang;
}

// A file that is missing, unreadable or damaged ends in a warning and null, which the callers take
// to mean that the texts stay in English.
std::shared_ptr<const Catalogue> Load(const std::string& code) {
    const std::string file = Assets::Resolve("Locale/" + code, {".mo"});
    if (file.empty()) {
        Log::Warning("lang", "no catalogue \"Locale/" + code + ".mo\"; the texts stay in English");
        return nullptr;
    }
    std::string bytes, error;
    if (!ReadRegularFile(file, kTextFileMaxBytes, bytes, error)) {
        Log::Warning("lang", "cannot read " + file + ": " + error + "; the texts stay in English");
        return nullptr;
    }
    auto cat = Catalogue::FromMo(bytes, &error);
    if (!cat) {
        Log::Warning("lang", file + " is damaged: " + error + "; the texts stay in English");
        return nullptr;
    }
    return std::make_shared<const Catalogue>(std::move(*cat));
}

// The template's messages, as English "translations" of themselves (Locale/en.mo).
const Catalogue* English() {
    LangState& s = State();
    if (!s.englishTried) {
        // Marked before loading, so a failed load is tried and warned about once, not at each
        // lookup.
        s.englishTried = true;
        s.english = Load("en");
    }
    return s.english.get();
}

bool IsPseudo() {
    return State().code == kPseudo;
}

void ReportMissing(const std::string& key) {
    LangState& s = State();
    // The insertion fails for a key already reported, which limits the warning to one per text
    // until Set clears the list.
    if (!s.reportedMissing.insert(key).second) return;
    std::string shown = key;
    // Keys with a context hold it before the \x04 mark; the warning shows just the message after
    // it.
    if (auto sep = shown.find('\x04'); sep != std::string::npos) shown = shown.substr(sep + 1);
    Log::Warning("lang", "the " + s.code + " catalogue has no \"" + shown + "\"; it shows in English");
}

const std::string& PseudoCached(const std::string& english) {
    auto& cache = State().pseudo;
    auto it = cache.find(english);
    // A pseudo text depends on the English alone, so Set has no need to empty this cache.
    if (it == cache.end()) it = cache.emplace(english, Pseudo(english)).first;
    return it->second;
}

// The translation of key (context-prefixed), or null for English, a pseudo text or a miss.
const std::string* Lookup(const std::string& key, bool reportMiss) {
    LangState& s = State();
    if (!s.catalogue) return nullptr;
    if (const std::string* t = s.catalogue->Find(key)) return t;
    if (reportMiss) ReportMissing(key);
    return nullptr;
}

// A message in the current language: its translation, its pseudo text, or the English.
std::string Translated(const std::string& key, const std::string& english) {
    if (IsPseudo()) return PseudoCached(english);
    const std::string* t = Lookup(key, true);
    return t ? *t : english;
}

// More put-together texts than a run shows in hours: the memory is emptied rather than grown.
constexpr std::size_t kMaxRecipes = 20000;

// Ties a finished English text to the parts it was made from. The text is the key, so if two
// recipes produce the same "3 coins", the later one replaces the earlier.
const std::string& Remember(const std::string& english, LangRecipe recipe) {
    LangState& s = State();
    // Replacing a known text adds no entry, so it does not set off the emptying at the limit.
    if (s.recipes.size() >= kMaxRecipes && !s.recipes.count(english)) {
        Log::Warning("lang", "over " + std::to_string(kMaxRecipes) + " texts with numbers; forgetting them");
        s.recipes.clear();
        s.rendered.clear();
    }
    s.recipes[english] = std::move(recipe);
    // A rendering made from the previous recipe could differ from what the new one gives.
    s.rendered.erase(english);
    return english;
}

std::string GroupDigits(long long n, const std::string& sep) {
    const bool negative = n < 0;
    // Negating the lowest long long would overflow; subtracting from zero in unsigned arithmetic
    // gives its magnitude.
    std::string digits = std::to_string(negative ? 0ull - static_cast<unsigned long long>(n)
                                                 : static_cast<unsigned long long>(n));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes wherever the digits left are a multiple of three: 1234567 gets one with
        // 6 left and one with 3 left, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

// Duration's choice of words, in English or in the language (translate).
template <typename Fill> std::string DurationWith(long long seconds, Fill fill) {
    // A countdown that has run out shows as 0 s. Smaller units are dropped, not rounded: 3725 s
    // gives "1 h 2 min", 3600 s gives "1 h" and 119 s gives "1 min".
    if (seconds < 0) seconds = 0;
    const long long h = seconds / 3600, m = seconds % 3600 / 60, sec = seconds % 60;
    // TRANSLATORS: hours and minutes as a countdown shows them ("1 h 20 min").
    if (h > 0 && m > 0) return fill(N_("%d h %d min"), {std::to_string(h), std::to_string(m)});
    if (h > 0) return fill(N_("%d h"), {std::to_string(h)});
    if (m > 0) return fill(N_("%d min"), {std::to_string(m)});
    return fill(N_("%d s"), {std::to_string(sec)});
}

// Declared ahead because the two depend on each other: Render shows its arguments through Shown,
// and Shown may call Render for an argument that has a recipe of its own.
std::vector<std::string> ShownArgs(const std::vector<std::string>& args);

// The English text made again in the current language.
std::string Render(const LangRecipe& r) {
    LangState& s = State();
    switch (r.kind) {
    case LangRecipe::Kind::Format:
        return Substitute(Translated(r.one, r.one), ShownArgs(r.args));
    case LangRecipe::Kind::Plural: {
        // The plural form goes by magnitude, so -1 counts as one, as it does in Plural.
        const unsigned long long count = r.n < 0 ? 0ull - static_cast<unsigned long long>(r.n) : r.n;
        std::string form;
        if (IsPseudo()) {
            form = PseudoCached(count == 1 ? r.one : r.many);
        } else if (const std::string* t = s.catalogue ? s.catalogue->FindPlural(r.one, count) : nullptr) {
            form = *t;
        } else {
            // Without a catalogue, as in English, there is nothing to miss and so nothing to
            // report.
            if (s.catalogue) ReportMissing(r.one);
            form = count == 1 ? r.one : r.many;
        }
        return Substitute(form, ShownArgs(r.args));
    }
    case LangRecipe::Kind::Number:
        // TRANSLATORS: what goes between groups of three digits ("12,345"): ".", a no-break space...
        return GroupDigits(r.n, IsPseudo() ? std::string(",") : TrC("thousands separator", ","));
    case LangRecipe::Kind::Duration:
        // The arguments are bare numbers here, so they go in as they are, without ShownArgs.
        return DurationWith(r.n, [](const char* format, const std::vector<std::string>& args) {
            return Substitute(Translated(format, format), args);
        });
    }
    return r.one;
}

std::vector<std::string> ShownArgs(const std::vector<std::string>& args) {
    std::vector<std::string> out;
    out.reserve(args.size());
    for (const std::string& a : args)
        out.push_back(Shown(a));
    return out;
}

std::vector<std::string> Texts(const std::vector<Arg>& args) {
    std::vector<std::string> out;
    out.reserve(args.size());
    for (const Arg& a : args)
        out.push_back(a.text);
    return out;
}

// "de_DE.UTF-8@euro" -> {"de", "DE"}; "pt-br" -> {"pt", "BR"}.
std::pair<std::string, std::string> Split(std::string s) {
    // Cuts the character set and the modifier. Only the first separator splits afterwards, so
    // "pt-Latn-BR" gets the region "LATN-BR", which fits no listed language and leaves Match to go
    // by "pt".
    if (auto at = s.find_first_of(".@"); at != std::string::npos) s.resize(at);
    std::string language, region;
    std::size_t sep = s.find_first_of("_-");
    language = s.substr(0, sep);
    if (sep != std::string::npos) region = s.substr(sep + 1);
    for (char& c : language)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : region)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return {language, region};
}

// Writes at most three bytes, so c must stay below 0x10000. For example, 0x159 becomes C5 99: its
// upper bits give 5 and its lower six give 0x19.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

const std::vector<Language>& Languages() {
    static const std::vector<Language> kLanguages = {
        {"en", "English"}, {"es", "Español"},  {"pt_BR", "Português (Brasil)"}, {"fr", "Français"},
        {"de", "Deutsch"}, {"it", "Italiano"}, {"id", "Bahasa Indonesia"},      {"vi", "Tiếng Việt"},
        {"tr", "Türkçe"},  {"pl", "Polski"},
    };
    return kLanguages;
}

// Takes the preferences in order and tries each in full before trying its language alone. "pt_PT"
// finds "pt_BR" and "de_AT" finds "de", and such a loose match wins over an exact one further down
// the list.
std::string Match(const std::vector<std::string>& preferences) {
    for (const std::string& p : preferences) {
        auto [language, region] = Split(p);
        if (language.empty() || language == "c" || language == "posix") continue;
        const std::string full = region.empty() ? language : language + "_" + region;
        for (const Language& l : Languages())
            if (full == l.code) return l.code;
        for (const Language& l : Languages())
            if (Split(l.code).first == language) return l.code;
    }
    return "en";
}

std::vector<std::string> EnvironmentPreferences(const char* language, const char* lcAll,
                                                const char* lcMessages, const char* lang) {
    std::string locale;
    // The first of the three that is set and not empty decides the locale.
    for (const char* v : {lcAll, lcMessages, lang})
        if (v && *v) {
            locale = v;
            break;
        }
    std::vector<std::string> out;
    // A plain C locale switches the language list off; the prefix test catches forms such as
    // "C.UTF-8".
    const bool plain = locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
    if (!plain && language && *language) {
        std::string list = language;
        // Splits at colons and skips empty entries. A list "de:fr" with the locale "en_US.UTF-8"
        // gives de, fr and then en_US.UTF-8, so the locale comes last.
        for (std::size_t at = 0; at <= list.size();) {
            std::size_t end = list.find(':', at);
            if (end == std::string::npos) end = list.size();
            if (end > at) out.push_back(list.substr(at, end - at));
            at = end + 1;
        }
    }
    if (!locale.empty()) out.push_back(locale);
    return out;
}

// An unknown code returns false and changes nothing. A known one becomes current even if its
// catalogue fails to load; its texts then stay in English.
bool Set(const std::string& code) {
    bool known = code == kPseudo;
    for (const Language& l : Languages())
        known = known || code == l.code;
    if (!known) return false;
    LangState& s = State();
    if (s.code == code) return true;
    s.code = code;
    // English and the pseudo language have no catalogue, and Lookup relies on the null to skip the
    // search.
    s.catalogue = code == "en" || code == kPseudo ? nullptr : Load(code);
    s.reportedMissing.clear();
    // Renderings belong to the old language. The recipes are kept, because they hold English parts
    // from which texts already on screen can be made again.
    s.rendered.clear();
    g_generation.fetch_add(1, std::memory_order_relaxed);
    return true;
}

const std::string& Current() {
    return State().code;
}

unsigned Generation() {
    return g_generation.load(std::memory_order_relaxed);
}

bool IsMessage(const std::string& text) {
    const Catalogue* en = English();
    return en && en->Has(text);
}

// Returns either its argument or a stored text by reference. Don't keep the result when passing a
// temporary, nor across calls that may empty the tables; InLanguage gives a copy instead.
const std::string& Shown(const std::string& text) {
    LangState& s = State();
    if (s.code == "en" || text.empty()) return text;
    if (s.code == kPseudo) {
        // Marks only messages the English catalogue knows, so other strings, such as a typed name,
        // pass unchanged.
        if (IsMessage(text)) return PseudoCached(text);
    } else if (s.catalogue) {
        if (const std::string* t = s.catalogue->Find(text)) return *t;
    }
    if (auto r = s.recipes.find(text); r != s.recipes.end()) {
        auto done = s.rendered.find(text);
        if (done == s.rendered.end()) {
            const LangRecipe recipe = r->second; // Render may remember more texts
            std::string made = Render(recipe);
            // The place is taken afresh from the insertion, since the tables may have changed
            // during Render.
            done = s.rendered.insert_or_assign(text, std::move(made)).first;
        }
        return done->second;
    }
    // Reached when neither the catalogue nor a recipe has the text. Only a known message is
    // reported, so ordinary data causes no warning.
    if (s.catalogue && IsMessage(text)) ReportMissing(text);
    return text;
}

std::string InLanguage(const std::string& text) {
    return Shown(text);
}

std::string Tr(const char* msgid) {
    return Translated(msgid, msgid);
}

std::string TrC(const char* context, const char* msgid) {
    // The context is joined in front with \x04, so the same English word can have a different
    // translation for each context.
    return Translated(std::string(context) + '\x04' + msgid, msgid);
}

std::string Format(const char* msgid, std::vector<Arg> args) {
    LangRecipe r;
    r.kind = LangRecipe::Kind::Format;
    r.one = msgid;
    r.args = Texts(args);
    // Made before Remember, which takes the recipe's contents away.
    std::string english = Substitute(r.one, r.args);
    Remember(english, std::move(r));
    return english;
}

// The number n only chooses the form and fills no placeholder: the figure to be shown has to be in
// args too.
std::string Plural(const char* one, const char* many, long long n, std::vector<Arg> args) {
    LangRecipe r;
    r.kind = LangRecipe::Kind::Plural;
    r.one = one;
    r.many = many;
    r.n = n;
    r.args = Texts(args);
    std::string english = Substitute(n == 1 || n == -1 ? r.one : r.many, r.args);
    Remember(english, std::move(r));
    return english;
}

// Fills %s, %d, %i and %u with ready-made texts, in order or by number, so a translation may
// change the order: "%2$s %1$s" with a and b gives "b a". A placeholder without an argument stays
// as written.
std::string Substitute(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A percent sign at the very end has nothing after it and is copied like any other
        // character.
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1, index = 0;
        bool numbered = false;
        std::size_t k = j;
        while (k < format.size() && std::isdigit(static_cast<unsigned char>(format[k])))
            index = index * 10 + static_cast<std::size_t>(format[k++] - '0');
        // Digits count as an argument number only when "$" follows. In "%5d" they don't, so j
        // stays on the 5 and the whole is kept as written.
        if (k > j && k < format.size() && format[k] == '$') {
            numbered = true;
            j = k + 1;
        }
        if (j < format.size() && std::strchr("sdiu", format[j])) {
            // Numbered placeholders leave the running counter alone. "%0$s" wraps round to a huge
            // index, which the bounds check below turns away.
            const std::size_t which = numbered ? index - 1 : next++;
            if (which < args.size()) {
                out += args[which];
                i = j;
                continue;
            }
        }
        out += format[i]; // not a placeholder we fill: kept as written
    }
    return out;
}

std::string Number(long long n) {
    std::string english = GroupDigits(n, ",");
    // Such numbers look the same everywhere, so they take no room among the recipes.
    if (n > -1000 && n < 1000) return english; // no separator in any language
    LangRecipe r;
    r.kind = LangRecipe::Kind::Number;
    r.n = n;
    Remember(english, std::move(r));
    return english;
}

std::string Duration(long long seconds) {
    std::string english = DurationWith(seconds, [](const char* format, const std::vector<std::string>& args) {
        return Substitute(format, args);
    });
    LangRecipe r;
    r.kind = LangRecipe::Kind::Duration;
    // Keeps the seconds rather than the words, so Render can choose and translate the units anew.
    r.n = seconds;
    Remember(english, std::move(r));
    return english;
}

std::string Pseudo(const std::string& english) {
    // Letters with marks above and below, all within the game's font.
    static const char32_t kLower[26] = {0xE5,  'b',   0xE7,  0x10F,  0xE9,  0x192, 0x11F, 0x125, 0xEE,
                                        0x135, 0x137, 0x13C, 0x1E43, 0xF1,  0xF6,  'p',   'q',   0x159,
                                        0x161, 0x163, 0xFC,  'v',    0x175, 'x',   0xFD,  0x17E};
    static const char32_t kUpper[26] = {0xC5,  'B',   0xC7,  0x10E, 0xC9,  'F',  0x11E, 0x124, 0xCE,
                                        0x134, 0x136, 0x13B, 'M',   0xD1,  0xD6, 'P',   'Q',   0x158,
                                        0x160, 0x162, 0xDC,  'V',   0x174, 'X',  0xDD,  0x17D};
    static const char32_t kPad[] = {0xE0, 0xE9, 0xEE, 0xF5, 0xFC};
    std::string out = "[";
    std::size_t letters = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const char c = english[i];
        if (c == '%') { // a placeholder stays as written
            // Runs over an argument number to the letter after it, so "%1$s" is copied whole and
            // Substitute can still fill it; "%%" survives the same way.
            std::size_t j = i + 1;
            while (j < english.size() &&
                   (std::isdigit(static_cast<unsigned char>(english[j])) || english[j] == '$'))
                ++j;
            out.append(english, i, j - i + 1);
            i = j;
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            AppendUtf8(out, kLower[c - 'a']);
        } else if (c >= 'A' && c <= 'Z') {
            AppendUtf8(out, kUpper[c - 'A']);
        } else {
            out += c;
        }
        // Continuation bytes of UTF-8 are not counted, so a letter with an accent counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
    }
    // 40 % longer, in short words so wrapped text can still break.
    const std::size_t extra = (letters * 4 + 9) / 10;
    for (std::size_t i = 0; i < extra; ++i) {
        if (i % 5 == 0) out += ' ';
        AppendUtf8(out, kPad[i % 5]);
    }
    return out + "]";
}

} // namespace eng::Lang
