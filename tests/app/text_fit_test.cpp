// Every text fits: each screen and popup of the real program, at a small phone, a tall phone and a
// tablet, in each text mode, with every label's drawn text inside its box and on the screen. The
// toolkit shrinks (or wraps again) what would spill over, down to half its size; a text that still
// does not fit, or a box off the screen, is a fault of the screen's layout.
//
// A text mode is how the program is started (large text, a language): add one to kModes and every
// screen is checked in it at every size. TT_TEXT_FIT_SHOTS=DIR saves a picture of each case there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "app/App.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/ui/text_fit.h"
#include "menu/DailyPopup.h"
#include "menu/LanguagePicker.h"
#include "menu/LevelPopup.h"
#include "menu/MenuManager.h"
#include "menu/SettingPopup.h"
#include "play/BuyItemPopup.h"
#include "play/FreeItemPopup.h"
#include "play/GamePlayManager.h"
#include "play/LosePopup2.h"
#include "play/PausePopup2.h"
#include "play/WinPopup2.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "ui/NotificationPopup.h"
#include "ui/RewardScreens.h"

namespace {

// One run of the program, stepped a frame at a time.
class GameRun {
public:
    explicit GameRun(Options o) : app_(std::move(o)) { started_ = app_.Start(); }
    // Finish runs even when Start failed or an assertion left the test early, since the destructor
    // runs on any way out.
    ~GameRun() { app_.Finish(); }
    bool started() const { return started_; }
    // The picture is taken by the next frame, so one is stepped here, and the game moves on by
    // that frame.
    void Screenshot(const std::string& path) {
        app_.ScreenshotNextFrame(path);
        app_.Tick();
    }
    // Sixty ticks make a second, rounded to the nearest: 2.5 gives 150 and 0.05 gives 3.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i)
            app_.Tick();
    }
    // Steps until `done` holds (at most `limit` seconds); false when it never does.
    bool Until(const std::function<bool()>& done, double limit = 20) {
        // Asks before each tick, so a condition that already holds costs no frame, and once more
        // after the last. The usual 20 seconds are 1200 ticks.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            app_.Tick();
        }
        return done();
    }

private:
    App app_;
    bool started_ = false;
};

// Both are asked because the callers use GamePlayManager::instance as soon as this holds.
bool Playing() {
    return Config::gameState == Config::GAME_STATE::PLAYING && GamePlayManager::instance;
}
bool InScene(const std::string& name) {
    return eng::SceneManager::ActiveSceneName() == name;
}

// One row of the table. `start` changes the options before the program exists, `open` works on the
// running game, and `showing` proves afterwards that the right screen was measured. The last two
// have defaults, so a row can leave them out.
struct ScreenCase {
    const char* name;
    std::function<void(Options&)> start; // where the program starts
    std::function<bool(GameRun&)> open;  // brings the screen up; false when it cannot
    const char* showing = nullptr;       // an object on screen once it is up (any language)
    double settle = 2.5;                 // seconds for entrances and counters to end
};

// The rows call MenuManager::instance straight after this, so the scene's name alone is not
// enough.
bool MenuUp(GameRun& run) {
    return run.Until([] { return InScene("Menu") && MenuManager::instance; });
}
bool PlayUp(GameRun& run) {
    return run.Until(Playing);
}

// Built on first use and kept, so the table is ready when the cases are made during the start of
// the test program, whatever the order of the static objects.
const std::vector<ScreenCase>& Screens() {
    static const std::vector<ScreenCase> screens = {
        {"menu", [](Options& o) { o.scene = "Menu"; }, [](GameRun& r) { return MenuUp(r); }},
        {"levels", [](Options& o) { o.scene = "Menu"; },
         [](GameRun& r) {
             if (!MenuUp(r)) return false;
             MenuManager::instance->OpenPopupLevel();
             return true;
         },
         "Canvas/SafeArea/LevelPopup/popup"},
        {"settings", [](Options& o) { o.scene = "Menu"; },
         [](GameRun& r) {
             if (!MenuUp(r)) return false;
             MenuManager::instance->OpenSettingPopup();
             return true;
         },
         "Canvas/SafeArea/SettingPopup/popup"},
        {"reset", [](Options& o) { o.scene = "Menu"; },
         [](GameRun& r) {
             if (!MenuUp(r)) return false;
             MenuManager::instance->OpenSettingPopup();
             // The confirmation belongs to the settings popup, so that gets 1.5 seconds, 90 ticks,
             // to come in first. The wait for the confirmation itself is `settle`, later in the
             // test.
             r.Seconds(1.5);
             SettingPopup::instance->TouchReset();
             return true;
         },
         "Canvas/SafeArea/SettingPopup/resetConfirm"},
        {"language", [](Options& o) { o.scene = "Menu"; },
         [](GameRun& r) {
             if (!MenuUp(r)) return false;
             MenuManager::instance->OpenSettingPopup();
             r.Seconds(1.5);
             SettingPopup::instance->languagePicker->Open();
             return true;
         },
         "Canvas/SafeArea/SettingPopup/languagePicker"},
        {"rate", [](Options& o) { o.scene = "Menu"; },
         [](GameRun& r) {
             if (!MenuUp(r)) return false;
             MenuManager::instance->OpenRatePopup();
             return true;
         },
         "Canvas/SafeArea/RatePopup/popup"},
        {"shop", [](Options& o) { o.scene = "Menu"; },
         [](GameRun& r) {
             if (!MenuUp(r)) return false;
             RewardScreens::instance().OpenShopPopup();
             return true;
         },
         "RewardCanvas/SafeArea/ShopPopup2/popup"},
        {"chest", [](Options& o) { o.scene = "Menu"; },
         [](GameRun& r) {
             if (!MenuUp(r)) return false;
             RewardScreens::instance().OpenChestPopup(true);
             return true;
         },
         "ChestPopup"},
        {"daily", [](Options& o) { o.scene = "Menu"; },
         [](GameRun& r) {
             if (!MenuUp(r)) return false;
             MenuManager::instance->TouchDaily();
             return true;
         },
         "Canvas/SafeArea/DailyPopup/popup"},
        {"catchup", [](Options& o) { o.scene = "Menu"; },
         [](GameRun& r) {
             if (!MenuUp(r)) return false;
             MenuManager::instance->TouchDaily();
             r.Seconds(1.0);
             DailyPopup::instance->OpenCatchUp(Config::GetToday() - 1);
             return true;
         },
         "Canvas/SafeArea/DailyPopup/catchUpCard"},
        {"trophies", [](Options& o) { o.scene = "Menu"; },
         [](GameRun& r) {
             if (!MenuUp(r)) return false;
             MenuManager::instance->TouchDaily();
             r.Seconds(1.0);
             DailyPopup::instance->TouchTrophies();
             return true;
         },
         "Canvas/SafeArea/TrophyRoom/popup"},
        {"wheel", [](Options& o) { o.level = 12; },
         [](GameRun& r) {
             if (!PlayUp(r)) return false;
             RewardScreens::instance().OpenSpinPopup();
             return true;
         },
         "RewardCanvas/SafeArea/SpinPopup/popup"},
        {"play", [](Options& o) { o.level = 12; }, [](GameRun& r) { return PlayUp(r); }},
        {"tutorial", [](Options& o) { o.level = 1; }, [](GameRun& r) { return PlayUp(r); }, "tut1Obj"},
        {"freeitem", [](Options& o) { o.level = 12; },
         [](GameRun& r) {
             if (!PlayUp(r)) return false;
             GamePlayManager::instance->OpenFreeItemPopup(Config::ITEMHELP_TYPE::SHUFFLE);
             return true;
         },
         "Canvas/FreeItemPopup/popup"},
        {"pause", [](Options& o) { o.level = 12; },
         [](GameRun& r) {
             if (!PlayUp(r)) return false;
             GamePlayManager::instance->TouchPause();
             return true;
         },
         "Canvas/PausePopup/popup"},
        {"win", [](Options& o) { o.level = 12; },
         [](GameRun& r) {
             if (!PlayUp(r)) return false;
             // Ends the level by a direct call, so no board has to be played through. The default
             // 2.5 seconds of `settle` then cover the popup's entrance.
             GamePlayManager::instance->SetGameWin();
             return true;
         },
         "Canvas/WinPopup"},
        {"lose", [](Options& o) { o.level = 12; },
         [](GameRun& r) {
             if (!PlayUp(r)) return false;
             GamePlayManager::instance->SetGameLose();
             return true;
         },
         "Canvas/LosePopup"},
        {"buy", [](Options& o) { o.level = 12; },
         [](GameRun& r) {
             if (!PlayUp(r)) return false;
             GamePlayManager::instance->OpenBuyItemPopup(Config::ITEMHELP_TYPE::SUGGEST);
             return true;
         },
         "Canvas/BuyItemPopup/popup"},
        {"toast", [](Options& o) { o.level = 12; },
         [](GameRun& r) {
             if (!PlayUp(r) || !NotificationPopup::instance) return false;
             // A toast goes away by itself, so this row settles for three ticks and not for 2.5
             // seconds.
             NotificationPopup::instance->AddNotification("Not enough Coin!");
             return true;
         },
         "ItemNotification", 0.05},
        {"consent",
         [](Options& o) {
             // The test first sets ads off and consent 0; this function runs after that and
             // overrides both.
             o.scene = "LoadScene";
             o.ads = "normal";
             o.consent = -1;
             o.adsThread = false; // the panel comes on the game clock
         },
         [](GameRun& r) {
             return r.Until([] {
                 // Find may give null until the panel is made, and a panel that exists may still
                 // be hidden, so both are checked before each frame.
                 eng::GameObject* panel = eng::GameObject::Find("ConsentCanvas/GDPR/popup");
                 return panel && panel->activeInHierarchy();
             });
         },
         "ConsentCanvas/GDPR/popup"},
        {"advert",
         [](Options& o) {
             o.level = 12;
             o.ads = "always-fill";
         },
         [](GameRun& r) {
             // An advert has to be ready before it can be shown, so the row waits until one is
             // available, up to 20 seconds more.
             if (!PlayUp(r) || !r.Until([] { return AdsGateway::instance().isInterstititalAds_Avaiable(); }))
                 return false;
             AdsGateway::instance().ShowInterstitialAd_CallBack({}, [](AdsGateway::ADS_CALLBACK_STATE) {});
             return true;
         },
         "AdNetwork/FullScreen/InterstitialAd"},
        {"video",
         [](Options& o) {
             o.level = 12;
             o.ads = "always-fill";
         },
         [](GameRun& r) {
             if (!PlayUp(r) || !r.Until([] { return AdsGateway::instance().isRewardAds_Avaiable(); }))
                 return false;
             AdsGateway::instance().ShowRewardAd_CallBack(
                 {}, [](AdsGateway::ADS_CALLBACK_STATE) {}, "text_fit", 0);
             return true;
         },
         "AdNetwork/FullScreen/RewardedAd"},
    };
    return screens;
}

struct ScreenSize {
    int width, height;
};
const ScreenSize kSizes[] = {{540, 960}, {1080, 2340}, {1536, 2048}};

struct TextMode {
    const char* name;
    std::function<void(Options&)> apply;
};
const std::vector<TextMode>& Modes() {
    static const std::vector<TextMode> modes = {
        {"plain", [](Options&) {}},
        {"large", [](Options& o) { o.largeText = 1; }},
        // Accented English 40 % longer: the room a long translation needs. German is the longest real one.
        {"pseudo", [](Options& o) { o.lang = "pseudo"; }},
        {"german", [](Options& o) { o.lang = "de"; }},
        {"vietnamese", [](Options& o) { o.lang = "vi"; }},
    };
    return modes;
}

// Readable names in gtest's messages.
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}
// gtest finds PrintTo through the namespace of its argument, so it has to stand in the same
// namespace as the type.
void PrintTo(const ScreenSize& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}
void PrintTo(const TextMode& m, std::ostream* out) {
    *out << m.name;
}

// One pixel over on any side is allowed, which absorbs rounding: in a box from 0 to 100, a text
// from -1 to 101 passes and one that ends at 101.5 does not.
bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.x + inner.w <= outer.x + outer.w + 1 &&
           inner.y + inner.h <= outer.y + outer.h + 1;
}
std::string Show(const eng::Rect& r) {
    std::ostringstream s;
    s << "[" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << "]";
    return s.str();
}

// Every drawn text that spills over its box or off the screen. A label whose box leaves the clip it
// is drawn in (a cell scrolled partly out of a list) is the list's scrolling, not a layout fault.
std::vector<std::string> Overflows(const eng::DrawList& list, int width, int height) {
    std::vector<std::string> found;
    std::vector<eng::Rect> clips;
    const eng::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // The commands come in drawing order, so the top of `clips` is the clip in force when a text
    // is reached.
    for (const eng::DrawCommand& c : list.commands()) {
        if (c.kind == eng::DrawCommand::Kind::PushClip) clips.push_back(c.dst);
        if (c.kind == eng::DrawCommand::Kind::PopClip && !clips.empty()) clips.pop_back();
        // An empty text, or one faded to 1 % or less, cannot be seen, so it is not counted as
        // spilling.
        if (c.kind != eng::DrawCommand::Kind::Text || c.text.empty() || c.color.a <= 0.01f) continue;
        // The box is tested here and not the drawn text. A text that spills out of a box which
        // lies within its clip is therefore still reported.
        if (!clips.empty() && !Inside(c.dst, clips.back())) continue;
        const eng::Rect drawn = eng::TextFit::DrawnRect(c);
        // A text gets one message at most, the box first. On a screen 540 wide, a text that fills
        // a box from 500 to 560 passes the first test and fails the second, because 560 is past
        // 541.
        if (!Inside(drawn, c.dst))
            found.push_back("\"" + c.text + "\" draws " + Show(drawn) + " over its box " + Show(c.dst));
        else if (!Inside(drawn, screen))
            found.push_back("\"" + c.text + "\" draws " + Show(drawn) + " off the screen");
    }
    return found;
}

using Case = std::tuple<ScreenCase, ScreenSize, TextMode>;

// Gives a case its own folder for the store, so no progress carries over from another case.
class EveryTextFits : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // ctest runs each case in its own process at once; the pid keeps their folders apart (the
        // fixture's address alone repeats across processes under ASan).
        dir =
            std::filesystem::temp_directory_path() / ("tt-text-fit-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        eng::Store::UseInMemory();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

// Starts the program with the case's options, brings the screen up, lets it settle, then builds
// one list of draw commands and checks the texts in it. The order matters: a list built during an
// entrance could hold texts still on their way.
TEST_P(EveryTextFits, InItsBoxAndOnTheScreen) {
    const auto& [screen, size, mode] = GetParam();
    Options o;
    o.headless = true;
    o.fast = true;
    o.seed = 3;
    o.ads = "off";
    o.consent = 0;
    o.width = size.width;
    o.height = size.height;
    o.storePath = (dir / "store.db").string();
    // Comes after the defaults above so that a screen can change them. The mode comes last and so
    // has the final word on its own option.
    screen.start(o);
    mode.apply(o);
    GameRun run(o);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(screen.open(run)) << screen.name << " did not come up";
    run.Seconds(screen.settle);
    if (screen.showing) {
        eng::GameObject* shown = eng::GameObject::Find(screen.showing);
        // Without this, a popup that failed to open would let the test measure the screen behind
        // it and pass. Rows without a name, such as "menu", rely on `open` alone.
        ASSERT_TRUE(shown && shown->activeInHierarchy()) << screen.showing << " is not on screen";
    }
    // Without a measure the drawn size would be unknown, and the checks below would say nothing
    // about the real text.
    ASSERT_TRUE(eng::TextFit::CanMeasure()) << "the backend lends no measure";
    eng::DrawList list;
    eng::DrawPasses::Build(list);
    int texts = 0;
    for (const eng::DrawCommand& c : list.commands())
        texts += c.kind == eng::DrawCommand::Kind::Text && !c.text.empty() ? 1 : 0;
    // A screen without any text has no overflows either, so an empty list must fail here by
    // itself.
    EXPECT_GT(texts, 0) << "nothing written on " << screen.name;
    // ADD_FAILURE does not stop the test, so one run lists all the texts found to spill.
    for (const std::string& fault : Overflows(list, size.width, size.height))
        ADD_FAILURE() << fault;
    // TT_TEXT_FIT_SHOTS=DIR keeps a picture of every case, for people to look at.
    if (const char* shots = std::getenv("TT_TEXT_FIT_SHOTS"); shots && *shots)
        run.Screenshot(std::string(shots) + "/" + mode.name + "_" + std::to_string(size.width) + "x" +
                       std::to_string(size.height) + "_" + screen.name + ".png");
}

// Joins each mode with each size and each screen: 5 modes, 3 sizes and 23 screens make 345 cases,
// so a new mode adds 69.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const TextMode& mode : Modes())
        for (const ScreenSize& size : kSizes)
            for (const ScreenCase& screen : Screens())
                cases.emplace_back(screen, size, mode);
    return cases;
}

// gtest accepts only letters, digits and underscores in these names and wants no two alike. The
// three parts give "menu_540x960_plain", so two rows of one table may not share a name.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const ScreenSize size = std::get<1>(info.param);
    return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.width) + "x" +
           std::to_string(size.height) + "_" + std::get<2>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryTextFits, ::testing::ValuesIn(AllCases()), CaseName);

} // namespace
