// The settings' Language row: the list of languages, a choice shown at once on every open screen and
// stored; at start the stored choice, else the system's.
#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "menu/LanguagePicker.h"
#include "menu/MenuManager.h"
#include "menu/SettingPopup.h"
#include "menu_fixture.h"
#include "ui/TalUIButton.h"

using menutest::MenuTest;

namespace {
// The path is relative to the root's transform. A missing object gives null instead of a crash, so
// a test can assert on it.
eng::Text* LabelOf(const eng::Component* root, const std::string& path) {
    eng::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<eng::Text>() : nullptr;
}
// The position is also used for the picker's ticks and buttons, which follow the same order. An
// unknown code gives the list's size, which is no valid index there.
std::size_t IndexOf(const std::string& code) {
    const auto& all = eng::Lang::Languages();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (code == all[i].code) return i;
    return all.size();
}
} // namespace

class SettingsLanguage : public MenuTest {
protected:
    // The popup is fetched after the menu has loaded, since it belongs to that scene, and 0.9 s
    // lets its entry finish. A failed assertion leaves only this helper, not the calling test.
    void Open() {
        LoadMenu();
        settings = SettingPopup::instance;
        ASSERT_NE(settings, nullptr);
        MenuManager::instance->TouchSetting();
        Advance(0.9);
    }
    SettingPopup* settings = nullptr;
};

TEST_F(SettingsLanguage, AChoiceShowsAtOnceOnTheOpenScreensAndIsStored) {
    // Set before Open(), because the language is settled while the game registers and the menu
    // loads.
    Config::systemLanguage = "en";
    Open();
    eng::Text* title = LabelOf(settings, "popup/TitleBand/txtTitle");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(MenuManager::instance->txtLevel, nullptr);
    // A label's text stays the English key; Shown gives what the player sees for it in the current
    // language.
    EXPECT_EQ(eng::Lang::Shown(title->text), "Settings");

    TapAndSettle(settings->btnLanguage);
    LanguagePicker* picker = settings->languagePicker;
    ASSERT_TRUE(picker->gameObject()->activeInHierarchy());
    EXPECT_TRUE(picker->ticks[IndexOf("en")]->activeSelf());
    // Longer than the default wait, so that the picker has also gone by the time its visibility is
    // checked.
    TapAndSettle(picker->buttons[IndexOf("de")], 1.0);

    EXPECT_EQ(eng::Lang::Current(), "de");
    EXPECT_EQ(eng::Store::Current().GetString("language", ""), "de");
    EXPECT_FALSE(picker->gameObject()->activeInHierarchy());
    EXPECT_TRUE(settings->gameObject()->activeInHierarchy()) << "the settings stay open";
    // The labels keep their English; what they show is German, the menu's level behind included.
    EXPECT_EQ(title->text, "Settings");
    EXPECT_EQ(eng::Lang::Shown(title->text), "Einstellungen");
    // This label is put together from a word and a number, so it also covers translating a text
    // with a value in it.
    EXPECT_EQ(eng::Lang::Shown(MenuManager::instance->txtLevel->text), "Level 1");
    // The row names the language in that language itself.
    EXPECT_EQ(LabelOf(settings, "popup/Content/btnLanguage/label/Text")->text, "Deutsch");

    // Back to English the same way.
    TapAndSettle(settings->btnLanguage);
    // The same picker is opened again, and its tick must have moved to the new choice.
    EXPECT_TRUE(picker->ticks[IndexOf("de")]->activeSelf());
    TapAndSettle(picker->buttons[IndexOf("en")], 1.0);
    EXPECT_EQ(eng::Lang::Shown(title->text), "Settings");
    EXPECT_EQ(eng::Store::Current().GetString("language", ""), "en");
}

TEST_F(SettingsLanguage, AtStartTheStoredChoiceWinsAndADamagedOneFollowsTheSystem) {
    struct Case {
        const char* stored; // nullptr: no key
        const char* system;
        const char* shown;
    };
    // A usable stored code wins over the system's, as "fr" does over "vi". A code that is not on
    // offer counts as no choice: "klingon" with the system on "tr" gives "tr".
    const Case cases[] = {{nullptr, "vi", "vi"},
                          {"fr", "vi", "fr"},
                          {"", "pl", "pl"},
                          {"klingon", "tr", "tr"},
                          {"pseudo", "it", "it"}};
    for (const Case& c : cases) {
        // Each case needs a fresh store and engine, because the choice is read once at
        // registration. Tearing down first keeps the calls paired with the SetUp before the test
        // body and the TearDown after it.
        TearDown();
        SetUp();
        if (c.stored) eng::Store::Current().SetString("language", c.stored);
        Config::systemLanguage = c.system;
        // Must exist before LoadMenu(), during which the rejected code is logged.
        eng::LogCapture log;
        LoadMenu();
        EXPECT_EQ(eng::Lang::Current(), c.shown) << (c.stored ? c.stored : "(none)");
        if (c.stored && std::string(c.stored) == "klingon") {
            EXPECT_TRUE(log.Contains("klingon")) << "logged";
        }
    }
    // A number where a code belongs reads as no choice.
    TearDown();
    SetUp();
    // The key exists but holds the wrong type, unlike the cases in the table.
    eng::Store::Current().SetInt("language", 7);
    Config::systemLanguage = "es";
    LoadMenu();
    EXPECT_EQ(eng::Lang::Current(), "es");
}
