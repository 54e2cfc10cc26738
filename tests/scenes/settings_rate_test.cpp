// The settings popup (sound, music, rating, clear pictures, privacy, reset) and the rating popup.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "ads/AdsSettings.h"

#include "board/ItemTile.h"
#include "engine/assets.h"
#include "engine/motion.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rounded_panel.h"
#include "engine/ui/text_fit.h"
#include "menu/MenuManager.h"
#include "menu/RatePopup.h"
#include "menu/SettingPopup.h"
#include "menu_fixture.h"
#include "play/GamePlayManager.h"
#include "state/GameLinks.h"
#include "ui/SwitchLook.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

using menutest::MenuTest;

class Settings : public MenuTest {
protected:
    // Clears the recorded sounds last, so a test counts only what its own taps cause and not the
    // menu's music or the sounds of opening the popup.
    void Open() {
        LoadMenu();
        settings = SettingPopup::instance;
        ASSERT_NE(settings, nullptr);
        MenuManager::instance->TouchSetting();
        Advance(0.9);
        audio->ClearEvents();
    }
    // Counts since the last ClearEvents().
    int Plays(const std::string& clip) const { return audio->PlayCount(clip); }
    SettingPopup* settings = nullptr;
};

TEST_F(Settings, TheSoundSwitchClicksOnItsOwnTapThenTheNextTapIsSilent) {
    Open();
    EXPECT_TRUE(settings->switchSound->on());
    TapAndSettle(settings->btnSound);
    EXPECT_EQ(Plays("Sound/click2"), 1); // played at the tap, before the switch
    EXPECT_FALSE(Config::isSound);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(eng::Store::Current().GetInt("sound", -1), 0);
    EXPECT_FALSE(settings->switchSound->on());
    TapAndSettle(settings->btnClose, 1.0);
    // Still the one click from before: the tap on the close button added none, since sound is off
    // by then.
    EXPECT_EQ(Plays("Sound/click2"), 1);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
}

TEST_F(Settings, MusicOffStopsTheTrackAtOnceAndOnRestartsTheSameTrack) {
    Open();
    TapAndSettle(settings->btnMusic);
    EXPECT_FALSE(Config::isMusic);
    EXPECT_FALSE(settings->switchMusic->on());
    // Guards the call to back(), which is undefined on an empty list.
    ASSERT_FALSE(audio->events().empty());
    // The stop is the last event, so nothing was started again after it.
    EXPECT_EQ(audio->events().back().kind, eng::RecordingAudioDevice::Event::Kind::Stop);
    audio->ClearEvents();
    TapAndSettle(settings->btnMusic);
    EXPECT_TRUE(Config::isMusic);
    std::vector<std::string> music;
    // Only starts of clips under "Music/" are collected; the tap's own click is also a Play event
    // and would spoil the count.
    for (const auto& e : audio->events())
        if (e.kind == eng::RecordingAudioDevice::Event::Kind::Play && e.clip.rfind("Music/", 0) == 0)
            music.push_back(e.clip);
    // Exactly one start: a second would mean two tracks, or the same one begun twice.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(audio->events().back().loop);
}

TEST_F(Settings, TheRateButtonHidesSettingsFirstAndTheRatingPopupOpensAfterTheExit) {
    Open();
    RatePopup* rate = MenuManager::instance->ratePopup;
    Tap(settings->btnRate);
    // A moment between two steps: the press has ended and the button has acted, but the popup's
    // exit is still running.
    Advance(0.35);
    // The popup remembers why it is closing, and the rating popup follows from that once the exit
    // is over.
    EXPECT_EQ(settings->stateClosePopup, SettingPopup::STATE_CLOSEPOPUP::RATE);
    EXPECT_TRUE(settings->popup->IsHiding());
    EXPECT_FALSE(rate->gameObject()->activeSelf());
    Advance(1.0);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    EXPECT_TRUE(rate->gameObject()->activeSelf());
    // The rating popup is already active; its Like button comes in a little later.
    Advance(0.6);
    EXPECT_TRUE(rate->btnLike->gameObject()->activeSelf());
}

TEST_F(Settings, ClearPicturesSwitchesTheThemeForTheNextBoard) {
    Open();
    TapAndSettle(settings->btnTheme);
    EXPECT_EQ(Config::currTheme, Config::THEME_TYPE::test);
    EXPECT_EQ(eng::Store::Current().GetInt("theme", -1), 1);
    EXPECT_TRUE(settings->switchTheme->on());
    // Changes the value in memory only, so GetTheme() can bring the other theme back only from the
    // store.
    Config::currTheme = Config::THEME_TYPE::fruits;
    Config::GetTheme(); // what the next start reads
    EXPECT_EQ(Config::currTheme, Config::THEME_TYPE::test);

    Config::SetTut_1_Finished();
    eng::SceneManager::LoadScene("Play");
    // Enough time for the scene to load and put its tiles on the board.
    Advance(3);
    int tiles = 0;
    ASSERT_NE(GamePlayManager::instance, nullptr);
    ASSERT_NE(GamePlayManager::instance->levelGame, nullptr);
    for (ItemTile* t : GamePlayManager::instance->levelGame->GetComponentsInChildren<ItemTile>()) {
        ASSERT_TRUE(t->icon && t->icon->sprite);
        // rfind with position 0 matches only at the start of the name, so this asks for a picture
        // from the "Sprite/test/" folder.
        EXPECT_EQ(t->icon->sprite->name.rfind("Sprite/test/", 0), 0u) << t->icon->sprite->name;
        ++tiles;
    }
    // Without a single tile the loop above would pass having checked nothing.
    EXPECT_GT(tiles, 0);
}

// The privacy address is the advert settings file's, the one the consent panel opens too.
TEST_F(Settings, PrivacyOpensThePolicyPageOfTheSettingsFile) {
    // The process number keeps test programs running side by side out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / ("tt_privacy_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Ads");
    std::ofstream(root / "Ads" / "ads.json")
        << R"({"privacyPolicyUrl": "https://privacy.example.test/tiletrio"})";
    std::vector<std::string> roots = eng::Assets::Roots();
    // Placed first, so this folder's Ads/ads.json is found ahead of one in another root.
    roots.insert(roots.begin(), root.string());
    eng::Assets::SetRoots(roots);
    // Read again after the roots have changed and before the tap that uses the address.
    AdsSettings::LoadFile();
    Open();
    TapAndSettle(settings->btnPrivacy);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://privacy.example.test/tiletrio"}));
    // The address outlives this test's engine, so the default is put back for the tests that
    // follow.
    GameLinks::SetPrivacyPolicy(GameLinks::DEFAULT_PRIVACY_POLICY);
    std::filesystem::remove_all(root);
}

class Rating : public MenuTest {};

TEST_F(Rating, LikeStoresTheRatingOpensTheStorePageAndClosesAtOnce) {
    LoadMenu();
    RatePopup* rate = MenuManager::instance->ratePopup;
    MenuManager::instance->OpenRatePopup();
    Advance(0.7);
    // A short wait on purpose: after 0.3 s the popup must be gone already, without a long exit.
    TapAndSettle(rate->btnLike, 0.3);
    EXPECT_TRUE(Config::GetRate());
    // Comparing the whole list also rules out a second link.
    EXPECT_EQ(opened, (std::vector<std::string>{GameLinks::STORE_PAGE}));
    EXPECT_FALSE(rate->gameObject()->activeSelf());
}

// The first flag picks the button, Like or Close; the second says whether the popup must appear
// after the win.
struct WinCase {
    bool liked;
    bool asks;
};
class RatingAfterWin : public MenuTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(RatingAfterWin, AfterLikeAWinOfLevel20AsksNoMoreAfterCloseItStillAsks) {
    LoadMenu();
    RatePopup* rate = MenuManager::instance->ratePopup;
    MenuManager::instance->OpenRatePopup();
    Advance(0.7);
    // The full second covers Close as well, whose popup may take longer to leave than after Like.
    TapAndSettle(GetParam().liked ? rate->btnLike : rate->btnClose, 1.0);
    EXPECT_FALSE(rate->gameObject()->activeSelf());

    Config::SetTut_1_Finished();
    // The level is chosen before the Play scene loads.
    StartSceneForLevel(20);
    eng::SceneManager::LoadScene("Play");
    Advance(3);
    ASSERT_NE(GamePlayManager::instance, nullptr);
    // This is the Play scene's popup. The one held in "rate" went with the menu and must not be
    // used from here on.
    ASSERT_NE(RatePopup::instance, nullptr);
    // The win is declared directly, so the result does not depend on playing out a board.
    GamePlayManager::instance->SetGameWin();
    Advance(0.7);
    // One comparison serves both cases: after Like the popup stays hidden, after Close it shows.
    EXPECT_EQ(RatePopup::instance->gameObject()->activeSelf(), GetParam().asks);
}

INSTANTIATE_TEST_SUITE_P(Answers, RatingAfterWin,
                         ::testing::Values(WinCase{true, false}, WinCase{false, true}));

// Reset progress on a save kept on disk.
class ResetProgressTest : public Settings {
protected:
    // Runs first in SetUp, before the engine exists. The folder is emptied because its name is
    // fixed: a copy left by an earlier run would be found by the search at the end of the test.
    void OpenStore() override {
        dir = std::filesystem::path(::testing::TempDir()) / "tiletrio_reset";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "tiletrio.db").string();
        eng::Store::Open(path);
    }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(ResetProgressTest, TheConfirmationKeepsTheOldSaveAsideAndTheMenuStartsAfresh) {
    Config::SetCoin(777);
    eng::Store::Current().SetInt("CURR_LEVEL", 9);
    // Puts the values on disk before the game registers and before the reset sets the file aside.
    eng::Store::Current().Save();
    Open();
    EXPECT_EQ(Config::currCoin, 777);
    TapAndSettle(settings->btnReset);
    ASSERT_TRUE(settings->resetConfirm->activeSelf());
    // Under the confirmation's backdrop the close button would take no tap: it is not shown.
    EXPECT_FALSE(settings->btnClose->gameObject()->activeInHierarchy());
    TapAndSettle(settings->btnResetNo, 1.0);
    EXPECT_FALSE(settings->resetConfirm->activeSelf());
    EXPECT_TRUE(settings->btnClose->gameObject()->activeInHierarchy());
    // Answering no leaves the balance as it was.
    EXPECT_EQ(Config::currCoin, 777);

    TapAndSettle(settings->btnReset);
    // Kept only to compare addresses; the object is destroyed when the menu is rebuilt.
    MenuManager* oldMenu = MenuManager::instance;
    Tap(settings->btnResetYes);
    // Lets the press animation end and the reset run; the two extra frames then let the requested
    // scene load.
    Advance(0.6);
    engine->StepFrames(2);
    EXPECT_NE(MenuManager::instance, oldMenu); // the menu was built again
    // 100 coins and level 1 are the values of a new game.
    EXPECT_EQ(Config::currCoin, 100);
    EXPECT_EQ(Config::currLevel, 1);
    EXPECT_EQ(eng::Store::Current().path(), path);
    // The 100 coins come from the default and not from a stored value, which shows that the new
    // save is empty.
    EXPECT_FALSE(eng::Store::Current().HasKey("coin"));

    std::string kept;
    // The copy is found by the start of its name, since the rest varies. SQLite may keep "-wal"
    // and "-shm" files beside a database; they are passed over so that the database itself is
    // opened.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("tiletrio.db.reset-", 0) == 0 &&
            e.path().string().find("-wal") == std::string::npos &&
            e.path().string().find("-shm") == std::string::npos)
            kept = e.path().string();
    ASSERT_FALSE(kept.empty());
    // Opened as a second store beside the current one, so reading the old values does not disturb
    // the new save.
    eng::KeyValueStore old(kept);
    EXPECT_EQ(old.GetInt("coin"), 777);
    EXPECT_EQ(old.GetInt("CURR_LEVEL"), 9);
}

TEST_F(Settings, PersonalisedAdsSwitchesTheConsentChoice) {
    // The stored flag runs opposite to the switch: 0 shows as on, 1 as off. It is set before the
    // popup opens so that the switch starts from a known state.
    AdsGateway::SetNpa(0);
    Open();
    EXPECT_TRUE(settings->switchAds->on());
    TapAndSettle(settings->btnAds);
    EXPECT_EQ(AdsGateway::GetNpa(), 1);
    EXPECT_FALSE(settings->switchAds->on());
    TapAndSettle(settings->btnAds);
    EXPECT_EQ(AdsGateway::GetNpa(), 0);
}

// Every switch reads the same way at a glance: its picture stays what it switches, and its state is
// the face's colour and the badge's mark, alike for all (no switch off in its "on" colour).
TEST_F(Settings, EverySwitchShowsOnAndOffTheSameWay) {
    AdsGateway::SetNpa(0);
    Open();
    SwitchLook* switches[] = {settings->switchSound,     settings->switchMusic,
                              settings->switchTheme,     settings->switchAds,
                              settings->switchFairDeals, settings->switchReduceMotion,
                              settings->switchLargeText};
    // Holds the parts of a switch that may express its state. The defaulted comparison covers all
    // five, so one differing colour makes two looks unequal.
    struct Look {
        std::string face, mark;
        eng::Color badge, rim, icon;
        bool operator==(const Look&) const = default;
    };
    auto look = [](SwitchLook* s) {
        return Look{s->face->sprite, s->mark->sprite, s->badge->color, s->rim->color, s->icon->color};
    };
    // Reduces a look to what all switches must share. An on switch may have its own face and rim,
    // so these are blanked; an off switch is compared whole.
    auto stateLook = [&](SwitchLook* s) {
        Look l = look(s);
        if (s->on()) l.face.clear(), l.rim = {}; // on, each keeps its own colour
        return l;
    };
    // The first switch seen in a state fills that state's slot and becomes the pattern for the
    // rest.
    std::optional<Look> on, off;
    for (SwitchLook* s : switches) {
        ASSERT_NE(s, nullptr);
        const std::string picture = s->icon->sprite;
        // Two rounds show both states: a switch that starts on is compared as on, tapped, compared
        // as off, and tapped back to on.
        for (int tap = 0; tap < 2; ++tap) {
            // Built before the tap, so a failure names the state that was compared.
            const std::string name = s->gameObject()->name + (s->on() ? " on" : " off");
            // A reference, so filling it in the next line fills the outer slot.
            std::optional<Look>& same = s->on() ? on : off;
            if (!same) same = stateLook(s);
            EXPECT_TRUE(stateLook(s) == *same) << name << " does not look like the other switches";
            EXPECT_EQ(s->icon->sprite, picture) << name;
            TapAndSettle(s->gameObject()->GetComponent<TalUIButton>());
        }
        if (s == settings->switchTheme) Config::SetTheme(Config::THEME_TYPE::fruits);
    }
    // Both slots are read below, so each state must have been met at least once.
    ASSERT_TRUE(on && off);
    // Agreement among the switches is not enough: the two states must also differ from each other
    // in mark and in badge colour.
    EXPECT_NE(on->mark, off->mark);
    EXPECT_NE(on->badge, off->badge);
    // Off, the face is grey: its picture is not the on face of any switch.
    for (SwitchLook* s : switches)
        EXPECT_NE(off->face, s->faceOn) << s->gameObject()->name;
}

TEST_F(Settings, AlwaysWinnableDealsIsOnByDefaultAndTheSwitchStoresIt) {
    Open();
    // Nothing has been stored yet, so this is the default.
    EXPECT_TRUE(settings->switchFairDeals->on());
    TapAndSettle(settings->btnFairDeals);
    EXPECT_FALSE(Config::GetFairDeals());
    EXPECT_EQ(eng::Store::Current().GetInt("fairDeals", -1), 0);
    EXPECT_FALSE(settings->switchFairDeals->on());
    TapAndSettle(settings->btnFairDeals);
    EXPECT_TRUE(Config::GetFairDeals());
}

// "Reduce motion" and "Large text": the switch stores the choice and the toolkit applies it at once,
// and the next start reads it back.
TEST_F(Settings, ReduceMotionAndLargeTextAreStoredAndAppliedAtOnce) {
    Open();
    // Puts the two switches through the same steps. The last member asks the toolkit itself,
    // because a stored value alone would not prove that anything was applied.
    struct Row {
        TalUIButton* button;
        SwitchLook* look;
        const char* key;
        std::function<bool()> applied;
    } rows[] = {
        {settings->btnReduceMotion, settings->switchReduceMotion, "reduceMotion",
         [] { return eng::Motion::Reduced(); }},
        {settings->btnLargeText, settings->switchLargeText, "largeText",
         [] { return eng::TextFit::SizeStep() == eng::TextFit::kLargeStep; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_FALSE(row.look->on());
        // Both must start unapplied, or the check after the tap would prove nothing.
        EXPECT_FALSE(row.applied());
        TapAndSettle(row.button);
        EXPECT_TRUE(row.look->on());
        EXPECT_EQ(eng::Store::Current().GetInt(row.key, -1), 1);
        EXPECT_TRUE(row.applied());
    }
    // The saved state read again (a new start) applies both.
    eng::Motion::SetReduced(false);
    // Only the toolkit's values are put back; the store still holds 1 for both keys, so loading
    // the menu has to restore them from there.
    eng::TextFit::SetSizeStep(1);
    Load("Menu");
    // The buttons and switches in the rows belong to the menu just replaced, so only the key and
    // the check are used here.
    for (const Row& row : rows)
        EXPECT_TRUE(row.applied()) << row.key;
}

TEST_F(Settings, ReduceMotionFollowsTheSystemUntilThePlayerChooses) {
    // Being an object, it restores the setting in its destructor even when a failed assertion ends
    // the test early.
    struct SystemWish { // process-wide: put back whatever happens
        SystemWish() { eng::Motion::SetSystemPrefersReduced(true); }
        ~SystemWish() { eng::Motion::SetSystemPrefersReduced(false); }
    } wish;
    // Opened after the wish is in place, with no choice of the player's in the store, so the
    // switch starts on.
    Open();
    EXPECT_TRUE(eng::Motion::Reduced());
    EXPECT_TRUE(settings->switchReduceMotion->on());
    // The switch starts on, so the tap stores "off" while the system still asks for reduced
    // motion.
    TapAndSettle(settings->btnReduceMotion);
    EXPECT_FALSE(Config::GetReduceMotion()) << "the player's choice wins";
    EXPECT_FALSE(eng::Motion::Reduced());
}

// Nine settings and four buttons on one panel: each lies on the panel, none on another.
TEST_F(Settings, EveryRowLiesOnThePanelAndNoneOnAnother) {
    Open();
    // Extra time for late entries, since a part still moving or scaling would be measured in the
    // wrong place.
    Advance(1);
    const eng::Rect panel = eng::UI::ScreenRectOf(settings->popup->gameObject());
    std::vector<std::pair<std::string, eng::Rect>> parts;
    // Only direct children count: a label inside a button overlaps it by design. Hidden parts are
    // skipped.
    for (eng::Transform* t : settings->popup->transform()->Find("Content")->children())
        if (t->gameObject()->activeInHierarchy())
            parts.emplace_back(t->gameObject()->name, eng::UI::ScreenRectOf(t->gameObject()));
    // Keeps the loops below from passing on a panel that is nearly empty.
    ASSERT_GE(parts.size(), 18u);
    auto inside = [](const eng::Rect& a, const eng::Rect& b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
    };
    // Two rectangles are apart as soon as one axis separates them, with half a pixel allowed for
    // rounding. If one ends at x = 100, a neighbour starting at 99.8 is apart (100 <= 100.3),
    // while one starting at 99 needs the other axis to separate them.
    auto apart = [](const eng::Rect& a, const eng::Rect& b) {
        return a.x + a.w <= b.x + 0.5f || b.x + b.w <= a.x + 0.5f || a.y + a.h <= b.y + 0.5f ||
               b.y + b.h <= a.y + 0.5f;
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(inside(parts[i].second, panel)) << parts[i].first << " leaves the panel";
        // Starting at i + 1 compares each pair once and no part with itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_TRUE(apart(parts[i].second, parts[j].second))
                << parts[i].first << " lies on " << parts[j].first;
    }
}
