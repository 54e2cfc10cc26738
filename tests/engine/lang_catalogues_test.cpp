// The shipped catalogues against the template: no text the game no longer has, and every
// translation keeps the English's placeholders (a lost "%d" would show a number nowhere; a stray one
// would print the next argument).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/assets.h"
#include "engine/file_read.h"
#include "engine/lang.h"
#include "engine/lang_catalogue.h"

using eng::Catalogue;

namespace {
// Loads each language's compiled catalogue and holds it against the English one, which serves as
// the list of valid keys. Every translated form is reduced to its set of numbered placeholders and
// compared with those of the English text. A last test checks that reduction itself, since the
// comparison is worth no more than the reader behind it.
std::optional<Catalogue> Shipped(const std::string& code) {
    const std::string file = eng::Assets::Resolve("Locale/" + code, {".mo"});
    std::string bytes, error;
    if (file.empty() || !eng::ReadRegularFile(file, eng::kTextFileMaxBytes, bytes, error))
        return std::nullopt;
    return Catalogue::FromMo(bytes, &error);
}

// The placeholders of a format, numbered as they are filled: "%s of %d" -> {"1s", "2d"}.
std::multiset<std::string> Placeholders(const std::string& s) {
    std::multiset<std::string> out;
    int next = 0;
    // Stopping one short means a lone percent sign at the very end is not read as a placeholder.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '%') continue;
        // A doubled percent sign prints one and takes no argument, so "100%%" adds nothing and
        // uses up no number.
        if (s[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        int index = 0;
        // Digits are a position only if '$' follows: "%2$d" gives index 2 and the entry "2d".
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            index = index * 10 + (s[j++] - '0');
        if (j < s.size() && s[j] == '$' && j > i + 1) {
            ++j;
        } else {
            // With no '$' the digits are given up, and the placeholder takes the next number in
            // order.
            j = i + 1;
            index = ++next;
        }
        if (j >= s.size()) break;
        // These all print an integer, so a translation may use "%i" where the English has "%d".
        const char conv = s[j] == 'i' || s[j] == 'u' ? 'd' : s[j];
        out.insert(std::to_string(index) + conv);
        i = j;
    }
    return out;
}
} // namespace

TEST(ShippedCatalogues, HoldOnlyTheTemplatesTextsWithTheirPlaceholders) {
    auto english = Shipped("en");
    ASSERT_TRUE(english) << "Locale/en.mo is missing or damaged (built from assets/Locale/tiletrio.pot)";
    EXPECT_GT(english->Size(), 50u);
    for (const eng::Lang::Language& l : eng::Lang::Languages()) {
        // English is the yardstick, so comparing it with itself would show nothing.
        if (std::string(l.code) == "en") continue;
        auto cat = Shipped(l.code);
        ASSERT_TRUE(cat) << l.code << ": its catalogue is missing or damaged";
        for (const std::string& key : cat->Keys()) {
            if (!english->Has(key)) {
                ADD_FAILURE() << l.code << ".po has \"" << key << "\", which the template no longer has";
                continue;
            }
            // A key may carry a context before the \x04 separator. Only the text after it is a
            // format, so "menu\x04Play" is read as "Play".
            const std::string msgid =
                key.substr(key.find('\x04') == std::string::npos ? 0 : key.find('\x04') + 1);
            const std::string many = english->PluralKey(key);
            // A text without a plural compares against itself, so both sets are then equal.
            const auto one = Placeholders(msgid), other = Placeholders(many.empty() ? msgid : many);
            for (const std::string& form : *cat->Forms(key)) {
                const auto got = Placeholders(form);
                // Either set will do, because a singular may leave out the number that the plural
                // shows, as "one move" does beside "%d moves".
                EXPECT_TRUE(got == other || got == one)
                    << l.code << ": \"" << form << "\" does not keep the placeholders of \"" << msgid << "\"";
            }
        }
    }
}

TEST(ShippedCatalogues, ThePlaceholderReaderCountsAsTheFormatterFills) {
    EXPECT_EQ(Placeholders("%s of %d, 100%%"), (std::multiset<std::string>{"1s", "2d"}));
    // Numbered positions let a translation change the word order: the same two arguments give the
    // same set.
    EXPECT_EQ(Placeholders("%2$d de %1$s"), (std::multiset<std::string>{"1s", "2d"}));
    EXPECT_NE(Placeholders("%d"), Placeholders("%s"));
}
