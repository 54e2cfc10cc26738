#pragma once
// The language the player reads. Texts are written in English and looked up in the language's
// catalogue (assets/Locale/<code>.po, compiled to "Locale/<code>.mo" at build time; see
// lang_catalogue.h). A label shows its text translated when drawn (engine/ui/text.h), so game code
// keeps English in its labels and a change of language shows at once on every screen:
// - a plain text is translated when it is one of the game's messages (marked N_ for the template);
// - a text with numbers comes from Format or Plural, whose English result the language remembers
//   with how it was made, so the label draws it made again in the player's language;
// - Number and Duration work the same way.
// Per engine: a fresh engine speaks English.
#include <string>
#include <type_traits>
#include <vector>

// Marks a literal for the template (scripts/lang-extract.sh); the label it lands in translates it.
inline constexpr const char* N_(const char* text) {
    return text;
}

namespace eng::Lang {

struct Language {
    const char* code; // "en", "pt_BR", ...: the catalogue's file name
    const char* name; // in its own words: "Español", "Tiếng Việt"
};
// English first, then the nine translations, in the order Settings lists them.
const std::vector<Language>& Languages();
// The made-up language of the layout checks: accents and 40 % longer text, made from the English.
constexpr const char* kPseudo = "pseudo";

// The first of the system's preferences ("de_DE.UTF-8", "pt-BR", "C") that names a language of ours,
// by language and region, then by language alone ("es_MX" is "es", "pt_PT" is "pt_BR"); "en" if none.
std::string Match(const std::vector<std::string>& preferences);
// The preferences the environment states, most wanted first: LANGUAGE (a colon list), then LC_ALL,
// LC_MESSAGES and LANG, as gettext reads them (LANGUAGE counts only with a locale set besides "C").
std::vector<std::string> EnvironmentPreferences(const char* language, const char* lcAll,
                                                const char* lcMessages, const char* lang);

// Switches the language: a code of Languages() or kPseudo; false for any other (nothing changes). A
// catalogue that is missing or damaged is logged and the language shows English until the next Set.
bool Set(const std::string& code);
const std::string& Current();
// Counts Set calls that changed the language, so a cache knows its texts are stale.
unsigned Generation();

// What a label shows for `text`: the translation when text is one of the game's messages, a text of
// Format, Plural, Number or Duration made again in the language, and otherwise the text as it is (a
// name, a number). A message the language's catalogue lacks shows in English, logged once per run.
const std::string& Shown(const std::string& text);
// Whether text is one of the game's messages (in the English catalogue made from the template).
bool IsMessage(const std::string& text);

// A message's text in the current language, now (for what is not a label).
std::string Tr(const char* msgid);
// The same with a context, for short words whose sense the English alone does not fix.
std::string TrC(const char* context, const char* msgid);

// An argument of a format string: text, drawn as a label would draw it (a message translated, a
// Number or Duration in the player's language); integers are written plainly ("1000").
struct Arg {
    std::string text;
    Arg(const char* s) : text(s ? s : "") {}
    Arg(std::string s) : text(std::move(s)) {}
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
    Arg(T n) : text(std::to_string(n)) {}
};
// The English text of a format with its printf-style placeholders filled ("%s"/"%d" take the next
// argument, "%2$s" a numbered one, so a translation can reorder them; "%%" is "%"). A label shows it
// in the player's language.
std::string Format(const char* msgid, std::vector<Arg> args);
// The English form for n of (one, many), filled the same way; shown in the language's form for n.
std::string Plural(const char* one, const char* many, long long n, std::vector<Arg> args);
// n grouped in threes: "12,345" in English, shown "12.345" or "12 345" as the language writes it.
std::string Number(long long n);
// A span of time in whole units, in short words: "1 h 20 min", "5 min", "40 s".
std::string Duration(long long seconds);

// Fills a format without translating it (the rule Format uses).
std::string Substitute(const std::string& format, const std::vector<std::string>& args);
// What one of the texts above (or any text) reads in the current language, now: Shown, as a copy.
std::string InLanguage(const std::string& text);

// The pseudo-language's text for an English one (placeholders and line breaks kept).
std::string Pseudo(const std::string& english);

} // namespace eng::Lang
