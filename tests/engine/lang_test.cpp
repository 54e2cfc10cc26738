
/*
 * Checks how translated text is found, chosen and put together, from the lowest layer up. A plural
 * rule parsed from a header turns a number into a form index; a catalogue read from .mo bytes uses
 * that rule to pick among its plural texts; Lang then fills placeholders, matches system
 * preferences to a language and shows texts from the current catalogue. The early tests work on
 * strings in memory and need no engine. The later ones share a fixture that writes small
 * catalogues to a temporary folder and points the asset roots there before a language is set.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/lang.h"
#include "engine/lang_catalogue.h"
#include "engine/log.h"
#include "support/mo_bytes.h"

using eng::Catalogue;
using eng::PluralRule;
namespace Lang = eng::Lang;
namespace fs = std::filesystem;

namespace {
// The last digit decides between forms 1 and 2, except in the teens. For 22, n%10 is 2 and n%100
// is 22, so the form is 1; for 12, n%100 is neither below 10 nor at least 20, so the form is 2.
const char* kPolish =
    "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
} // namespace

// The Plural-Forms headers of the ten languages, as their catalogues carry them.
TEST(PluralRuleTest, TheTenLanguagesPickTheirForms) {
    // One language's header, the number of forms it must report, and pairs of a number with the
    // form index expected for it.
    struct Case {
        const char* language;
        const char* header;
        int count;
        std::vector<std::pair<unsigned long long, int>> forms;
    };
    // A comparison is itself the form index: false gives 0, the singular, and true gives 1.
    const char* kNotOne = "nplurals=2; plural=(n != 1);";
    // Differs from the rule above only at 0, which takes the singular form here because 0 > 1 is
    // false.
    const char* kOverOne = "nplurals=2; plural=(n > 1);";
    const char* kOne = "nplurals=1; plural=0;";
    const std::vector<std::pair<unsigned long long, int>> notOne = {{0, 1}, {1, 0}, {2, 1}, {21, 1}};
    const std::vector<std::pair<unsigned long long, int>> overOne = {{0, 0}, {1, 0}, {2, 1}, {1000, 1}};
    const std::vector<std::pair<unsigned long long, int>> one = {{0, 0}, {1, 0}, {7, 0}};
    // In the Polish row only exactly 1 takes form 0: 21 also ends in 1, but it is not equal to 1
    // and its last digit is outside 2 to 4, so it falls through to form 2.
    const Case cases[] = {
        {"en", kNotOne, 2, notOne},
        {"es", kNotOne, 2, notOne},
        {"de", kNotOne, 2, notOne},
        {"it", kNotOne, 2, notOne},
        {"tr", kNotOne, 2, notOne},
        {"fr", kOverOne, 2, overOne},
        {"pt_BR", kOverOne, 2, overOne},
        {"id", kOne, 1, one},
        {"vi", kOne, 1, one},
        {"pl",
         kPolish,
         3,
         {{1, 0},
          {2, 1},
          {4, 1},
          {5, 2},
          {0, 2},
          {11, 2},
          {12, 2},
          {14, 2},
          {21, 2},
          {22, 1},
          {25, 2},
          {102, 1},
          {112, 2},
          {1001, 2}}},
    };
    for (const Case& c : cases) {
        std::string error;
        // The assertion stops the test on a refused header, because the rule is dereferenced right
        // after it.
        auto rule = PluralRule::Parse(c.header, &error);
        ASSERT_TRUE(rule) << c.language << ": " << error;
        EXPECT_EQ(rule->Count(), c.count) << c.language;
        for (auto [n, form] : c.forms)
            EXPECT_EQ(rule->FormFor(n), form) << c.language << " n=" << n;
    }
}

TEST(PluralRuleTest, OperatorsFollowCsPrecedenceAndBadHeadersAreRefusedWithAReason) {
    // Arabic's six forms use every operator level at once.
    auto ar =
        PluralRule::Parse("nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 "
                          ": n%100>=11 ? 4 : 5;");
    ASSERT_TRUE(ar);
    // The pairs sit on the edges of the ranges: 110%100 is 10, the last value for form 3, 11 is
    // the first for form 4, and 100%100 is 0, which meets no condition and ends at form 5.
    const std::pair<int, int> arabic[] = {{0, 0},   {1, 1},  {2, 2},  {3, 3},
                                          {110, 3}, {11, 4}, {99, 4}, {100, 5}};
    for (auto [n, form] : arabic)
        EXPECT_EQ(ar->FormFor(n), form) << n;
    // For n = 1 this is 1 + 6 - 2 - 0 + 0 = 5: the products and the quotient bind before the sums,
    // !(1<=1) is 0, and (1>=2) is 0. Six forms are declared so that 5 is still a valid index.
    auto math = PluralRule::Parse("nplurals=6; plural=1 + 2 * 3 - 8 / 4 - !(n<=1) + (n>=2) * 0;");
    ASSERT_TRUE(math);
    EXPECT_EQ(math->FormFor(1), 5);
    // An answer beyond the forms picks the last; division by zero is no crash.
    EXPECT_EQ(PluralRule::Parse("nplurals=2; plural=n;")->FormFor(9), 1);
    // With n = 3 both the division and the remainder have a zero divisor, and the rule must still
    // yield form 0.
    EXPECT_EQ(PluralRule::Parse("nplurals=2; plural=n/(n-n) + n%0;")->FormFor(3), 0);

    // Each entry breaks the header in its own way: nothing at all, no expression, no forms, a
    // count that is not a number, an open bracket, a conditional without its second branch, a
    // single equals sign, an unknown variable, and text left over after a complete expression.
    const char* bad[] = {"",
                         "nplurals=2;",
                         "nplurals=0; plural=0;",
                         "nplurals=x; plural=0;",
                         "nplurals=2; plural=(n != 1;",
                         "nplurals=2; plural=n ? 1;",
                         "nplurals=2; plural=n = 1;",
                         "nplurals=2; plural=m;",
                         "nplurals=2; plural=n 1;"};
    for (const char* header : bad) {
        // Declared inside the loop so that a reason left by the previous header cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(PluralRule::Parse(header, &error)) << header;
        EXPECT_FALSE(error.empty()) << header;
    }
    // A parser that goes one call deeper for each bracket would run out of stack here, so the
    // nesting has to be refused even though the brackets balance.
    std::string deep =
        "nplurals=2; plural=" + std::string(100000, '(') + "n" + std::string(100000, ')') + ";";
    EXPECT_FALSE(PluralRule::Parse(deep));
    // The same depth reached through the unary operator, which nests without any bracket and so
    // needs the limit too.
    std::string nots = "nplurals=2; plural=" + std::string(100000, '!') + "n;";
    EXPECT_FALSE(PluralRule::Parse(nots));
}

TEST(CatalogueTest, ReadsMessagesContextsAndPluralFormsAndRefusesDamagedFiles) {
    // The byte \x04 parts a context from its message, and a zero byte parts the singular from the
    // plural. Strings holding a zero byte are built with an explicit length, since a plain literal
    // would end at the first zero: "%d coin", the zero and "%d coins" make 7 + 1 + 8 = 16.
    const std::string bytes = test_mo::Bytes(
        {{"Settings", "Ustawienia"},
         {"thousands separator\x04,", "\xC2\xA0"},
         {std::string("%d coin\0%d coins", 16), std::string("%d moneta\0%d monety\0%d monet", 29)},
         {"Empty", ""}},
        kPolish);
    std::string error;
    auto cat = Catalogue::FromMo(bytes, &error);
    ASSERT_TRUE(cat) << error;
    EXPECT_EQ(*cat->Find("Settings"), "Ustawienia");
    EXPECT_EQ(*cat->Find("thousands separator\x04,"), "\xC2\xA0");
    EXPECT_EQ(cat->Find("Shop"), nullptr);
    EXPECT_EQ(cat->Find("Empty"), nullptr); // an empty translation is none
    EXPECT_EQ(cat->Plural().Count(), 3);
    // The singular text alone is the key. The Polish rule maps 1, 3 and 5 to forms 0, 1 and 2, so
    // these three lines reach each stored form once.
    EXPECT_EQ(*cat->FindPlural("%d coin", 1), "%d moneta");
    EXPECT_EQ(*cat->FindPlural("%d coin", 3), "%d monety");
    EXPECT_EQ(*cat->FindPlural("%d coin", 5), "%d monet");

    // Every cut of the file, and a few bytes turned, is refused or read without reading past its end.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        // Even a file short of a single byte must be refused, so the reader has to check the
        // extent of its last string and not just its tables.
        auto cut = Catalogue::FromMo(bytes.substr(0, n), &error);
        EXPECT_FALSE(cut) << n;
    }
    // Bytes 8 to 27 of a .mo header hold the string count, the table offsets and the hash table's
    // size and offset, so 0xFF there makes sizes and positions point far outside the data. The
    // result is not checked; the call only has to return.
    for (std::size_t at = 8; at < 28; ++at) {
        std::string turned = bytes;
        turned[at] = static_cast<char>(0xFF);
        (void)Catalogue::FromMo(turned, &error);
    }
    // 64 bytes are more than the header needs, so this is refused for its content and not for its
    // length.
    EXPECT_FALSE(Catalogue::FromMo(std::string(64, 'x'), &error));
    EXPECT_NE(error.find("not a catalogue"), std::string::npos);
    // The file is well formed here and only its rule is broken, which is enough to refuse the
    // whole catalogue.
    auto badRule = Catalogue::FromMo(test_mo::Bytes({{"A", "B"}}, "nplurals=2; plural=(n;"), &error);
    EXPECT_FALSE(badRule);
    EXPECT_NE(error.find("Plural-Forms"), std::string::npos) << error;
}

// A plain placeholder takes the next argument in turn, while one such as %2$s names its argument
// by a position counted from 1, which lets a translation change the word order.
TEST(LangTest, FormatsFillPlaceholdersInTheTranslationsOrder) {
    EXPECT_EQ(Lang::Substitute("Level %d", {"12"}), "Level 12");
    EXPECT_EQ(Lang::Substitute("%2$s, %1$s!", {"world", "Hello"}), "Hello, world!");
    EXPECT_EQ(Lang::Substitute("100%% of %s", {"it"}), "100% of it");
    EXPECT_EQ(Lang::Substitute("%s and %s", {"one"}), "one and %s"); // a missing argument shows as written
    EXPECT_EQ(Lang::Substitute("50%", {}), "50%");
    // An unknown letter and a position beyond the arguments both stay as written, so a faulty
    // translation shows its placeholder instead of failing.
    EXPECT_EQ(Lang::Substitute("%x %5$s", {"a"}), "%x %5$s");
}

// Preferences are tried in order and the first one with a language in the list wins: for ja_JP
// then fr_CA the first has none, so the result is fr. Case, region, encoding and the choice of
// dash or underscore do not matter, any Portuguese leads to pt_BR, and English is the answer when
// nothing fits or the list is empty.
TEST(LangTest, TheSystemsPreferencesPickALanguageOfOurs) {
    struct Case {
        std::vector<std::string> preferences;
        const char* language;
    };
    const Case cases[] = {
        {{"de_DE.UTF-8"}, "de"}, {{"pt-BR"}, "pt_BR"},       {{"pt_PT.UTF-8"}, "pt_BR"}, {{"es-MX"}, "es"},
        {{"C.UTF-8"}, "en"},     {{"ja_JP", "fr_CA"}, "fr"}, {{"zh-CN", "ko"}, "en"},    {{}, "en"},
        {{"TR"}, "tr"},          {{"vi-VN"}, "vi"},          {{"id_ID"}, "id"},          {{"pl"}, "pl"},
        {{"en_GB", "de"}, "en"}, {{"sr@latin"}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lang::Match(c.preferences), c.language) << testing::PrintToString(c.preferences);

    using P = std::vector<std::string>;
    // The first argument is a list split at colons and goes ahead of the locale. Of the other
    // three only the first that is set is used.
    EXPECT_EQ(Lang::EnvironmentPreferences("it:de", nullptr, nullptr, "fr_FR.UTF-8"),
              (P{"it", "de", "fr_FR.UTF-8"}));
    EXPECT_EQ(Lang::EnvironmentPreferences(nullptr, "pl_PL", "de_DE", "fr_FR"), (P{"pl_PL"}));
    // An empty string counts as not set, just like a null pointer, so the search moves on to the
    // third argument.
    EXPECT_EQ(Lang::EnvironmentPreferences("", "", "de_DE", "fr_FR"), (P{"de_DE"}));
    // gettext ignores LANGUAGE when the locale is "C".
    EXPECT_EQ(Lang::EnvironmentPreferences("de", nullptr, nullptr, "C"), (P{"C"}));
    // With no locale set at all the language list is ignored as well, and the result is empty.
    EXPECT_EQ(Lang::EnvironmentPreferences("de", nullptr, nullptr, nullptr), P{});
}

// A language from catalogues in a folder of the test's own.
class LangCatalogueTest : public testing::Test {
protected:
    // The process id in the folder's name keeps test processes that run at the same time from
    // overwriting or deleting each other's catalogues.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("lang_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "Locale");
        test_mo::Write(
            (dir_ / "Locale/en.mo").string(),
            test_mo::Bytes({{"Settings", "Settings"},
                            {"Shop", "Shop"},
                            {"Level %d", "Level %d"},
                            {std::string("%d star\0%d stars", 16), std::string("%d star\0%d stars", 16)}},
                           "nplurals=2; plural=(n != 1);"));
        // German leaves out "Shop" and "%d min" on purpose, as tests below rely on their falling
        // back to English. Its thousands separator is a message with a context, so number
        // formatting is translated through the catalogue too.
        test_mo::Write(
            (dir_ / "Locale/de.mo").string(),
            test_mo::Bytes({{"Settings", "Einstellungen"},
                            {"Level %d", "Level %d"},
                            {"thousands separator\x04,", "."},
                            {"%d h %d min", "%d Std. %d Min."},
                            {std::string("%d star\0%d stars", 16), std::string("%d Stern\0%d Sterne", 18)}},
                           "nplurals=2; plural=(n != 1);"));
        // A file that exists but cannot be read as a catalogue, as opposed to Italian, which has
        // no file.
        test_mo::Write((dir_ / "Locale/fr.mo").string(), "not a catalogue at all");
        eng::Assets::SetRoots({dir_.string()});
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Built before SetUp runs and destroyed after TearDown, so an engine exists whenever the asset
    // roots are set or a language is chosen.
    eng::Engine engine_;
    fs::path dir_;
};

TEST_F(LangCatalogueTest, AMissingTextShowsInEnglishAndIsLoggedOncePerRun) {
    EXPECT_EQ(Lang::Current(), "en");
    // A code outside the known languages is refused. A known language without a usable catalogue
    // is accepted instead, as the test of the damaged catalogue shows.
    EXPECT_FALSE(Lang::Set("xx"));
    eng::LogCapture log;
    ASSERT_TRUE(Lang::Set("de"));
    EXPECT_EQ(Lang::Shown("Settings"), "Einstellungen");
    EXPECT_EQ(Lang::Shown("Shop"), "Shop");
    EXPECT_EQ(Lang::Shown("Shop"), "Shop");
    EXPECT_EQ(Lang::Tr("Shop"), "Shop");
    // Three lookups, through both Shown and Tr, share one report.
    EXPECT_EQ(log.Count("has no \"Shop\""), 1);
    // Not a message: a number or a name shows as it is and is not reported.
    EXPECT_EQ(Lang::Shown("12"), "12");
    // Counts every captured line, so a report about "12" or a second one about "Shop" would fail
    // here.
    EXPECT_EQ(log.lines().size(), 1u);
}

// Texts with numbers keep English in the label and show in the language of the moment, so a change
// of language reaches a label already set.
TEST_F(LangCatalogueTest, PutTogetherTextsShowInTheLanguageOfTheMoment) {
    // These are plain strings made while English is current. Shown later gets nothing but their
    // characters, yet has to find the German form, separator or argument that belongs to them.
    const std::string one = Lang::Plural("%d star", "%d stars", 1, {1});
    const std::string three = Lang::Plural("%d star", "%d stars", 3, {3});
    const std::string big = Lang::Number(1234567);
    // 4800 seconds are 3600 + 20 * 60, hence 1 h 20 min.
    const std::string time = Lang::Duration(4800);
    const std::string level = Lang::Format("Level %d", {Lang::Number(1000)});
    EXPECT_EQ(one, "1 star");
    EXPECT_EQ(three, "3 stars");
    EXPECT_EQ(big, "1,234,567");
    EXPECT_EQ(time, "1 h 20 min");
    EXPECT_EQ(level, "Level 1,000");
    // The minus sign is not a digit for grouping: three digits take no separator.
    EXPECT_EQ(Lang::Number(-999), "-999");
    // A part that is zero is left out, so a full hour shows no minutes; below a minute only
    // seconds show.
    EXPECT_EQ(Lang::Duration(3600), "1 h");
    EXPECT_EQ(Lang::Duration(40), "40 s");

    ASSERT_TRUE(Lang::Set("de"));
    EXPECT_EQ(Lang::Shown(one), "1 Stern");
    EXPECT_EQ(Lang::Shown(three), "3 Sterne");
    EXPECT_EQ(Lang::Shown(big), "1.234.567");
    EXPECT_EQ(Lang::Shown(time), "1 Std. 20 Min.");
    EXPECT_EQ(Lang::Shown(level), "Level 1.000");         // its argument shown in the language too
    EXPECT_EQ(Lang::Shown(Lang::Duration(300)), "5 min"); // not in the catalogue: English
    EXPECT_EQ(Lang::InLanguage(Lang::Format("Level %d", {7})), "Level 7");
    // Going back to English must restore the comma, so the separator follows the current language
    // and not the last translation shown.
    ASSERT_TRUE(Lang::Set("en"));
    EXPECT_EQ(Lang::Shown(big), "1,234,567");
    EXPECT_EQ(Lang::Shown("Settings"), "Settings");
}

TEST_F(LangCatalogueTest, ADamagedCatalogueIsLoggedAndShowsEnglish) {
    eng::LogCapture log;
    // Setting the language succeeds although its catalogue cannot be used: the fault goes to the
    // log and the texts, plurals included, stay English.
    ASSERT_TRUE(Lang::Set("fr"));
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_EQ(Lang::Shown("Settings"), "Settings");
    EXPECT_EQ(Lang::Shown(Lang::Plural("%d star", "%d stars", 2, {2})), "2 stars");
    ASSERT_TRUE(Lang::Set("it")); // no file at all
    EXPECT_TRUE(log.Contains("no catalogue \"Locale/it.mo\""));
    EXPECT_EQ(Lang::Shown("Settings"), "Settings");
}

TEST_F(LangCatalogueTest, ThePseudoLanguageIsLongerAccentedEnglishWithItsPlaceholders) {
    ASSERT_TRUE(Lang::Set(Lang::kPseudo));
    const std::string& shown = Lang::Shown("Settings");
    EXPECT_NE(shown, "Settings");
    // The two bytes after the bracket are one accented letter in UTF-8. A result of 0 from rfind
    // with start 0 means that the text begins with this prefix.
    EXPECT_EQ(shown.rfind("[\xC5\xA0", 0), 0u) << shown; // "[Š"
    EXPECT_EQ(Lang::Shown("12"), "12");
    const std::string level = Lang::Shown(Lang::Format("Level %d", {12}));
    EXPECT_NE(level.find("12"), std::string::npos) << level;
    EXPECT_NE(level.find("\xC4\xBB"), std::string::npos) << level; // "Ļ"
    // The placeholder must survive whole, with its position number; it starts at index 1 because
    // the opening bracket takes index 0.
    EXPECT_EQ(Lang::Pseudo("%2$s of %1$s").find("%2$s"), 1u);
    for (const char* english : {"OK", "Settings", "Watch a video for a free one!"}) {
        const std::string p = Lang::Pseudo(english);
        std::size_t glyphs = 0;
        // Counts characters, not bytes: in UTF-8 a continuation byte has the top bits 10, so each
        // byte without them starts a new character. Counting bytes would let the accents alone
        // pass for added length.
        for (unsigned char c : p)
            if ((c & 0xC0) != 0x80) ++glyphs;
        // At least 1.4 times the English length, rounded down: "Settings" has 8 characters, and 8
        // * 14 / 10 gives 11.
        EXPECT_GE(glyphs, std::strlen(english) * 14 / 10) << p;
    }
}
