#include "app/App.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <utility>

#include "ads/AdsSettings.h"
#include "ads/sdk/MobileAds.h"
#include "app/LevelFileStart.h"
#include "app/SaveFiles.h"
#include "app/ScriptRunner.h"
#include "app/StoreJournal.h"
#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/harness.h"
#include "engine/lang.h"
#include "engine/late_files.h"
#include "engine/log.h"
#include "engine/motion.h"
#include "engine/named_values.h"
#include "engine/platform.h"
#include "engine/pointer_input.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/url.h"
#include "menu/SaveTakeOver.h"
#include "scenes/GameSetup.h"
#include "state/AdsGateway.h"
#include "state/CivilDate.h"
#include "state/Config.h"

namespace {

std::string StartScene(const Options& o) {
    if (o.level > 0) return StartSceneForLevel(o.level);
    if (!o.levelFile.empty()) return StartSceneForLevel(kLevelFileLevel);
    if (!o.scene.empty()) return o.scene;
    // The demo goes straight to play on the stored level.
    if (o.autoplay) return "Play";
    // A plain start begins at the splash, scene 0.
    auto names = eng::SceneManager::SceneNames();
    return names.empty() ? "" : names.front();
}

// The advertising network's settings: the file, then the command line.
void ApplyAdOptions(const Options& o) {
    AdsSettings::LoadFile();
    AdsSettings& s = AdsSettings::current();
    AdsSettings::ParseMode(o.ads, s.mode);
    s.analytics = s.analytics || o.analytics;
    // A browser page has no threads to give it.
    s.initOnThread = s.initOnThread && o.adsThread && !eng::platform::IsBrowser();
    if (o.consent >= 0) AdsGateway::SetNpa(o.consent);
}

// Settings the command line stores before the first scene reads them.
void ApplySettingOptions(const Options& o) {
    if (o.fairDeals >= 0) Config::SetFairDeals(o.fairDeals == 1);
    if (o.reduceMotion >= 0) Config::SetReduceMotion(o.reduceMotion == 1);
    if (o.largeText >= 0) Config::SetLargeText(o.largeText == 1);
    // The clock stands still at noon of the day, in a zone at UTC, so the day is the same everywhere.
    if (const std::optional<CivilDate> date = Civil::ParseIso(o.date))
        Config::wallClock =
            WallClock::Fixed(static_cast<std::int64_t>(Civil::DayNumber(*date)) * 86400 + 12 * 3600, 0);
    if (o.autoplayCoins >= 0) Config::SetCoin(o.autoplayCoins);
}

std::string StorePath(const Options& o) {
    return o.storePath.empty() ? eng::KeyValueStore::DefaultPath() : o.storePath;
}

// The longest script file read (a level map's limit is the level loader's).
constexpr std::uintmax_t kScriptMaxBytes = 16u << 20;

// What makes the command line unsafe to run before anything is opened: a --store that is not a save,
// an output onto the save, a script that is not a regular file of bounded size.
std::string StartProblem(const Options& o) {
    if (!o.storePath.empty())
        if (std::string p = StoreFileProblem(o.storePath); !p.empty()) return p;
    if (!o.storeJournal.empty())
        if (std::string p = OutputOverwritesSave(o.storeJournal, StorePath(o)); !p.empty())
            return "--store-journal " + p;
    if (!o.script.empty() && o.script != "-")
        if (std::string p = ReadableFileProblem(o.script, kScriptMaxBytes, "script"); !p.empty()) return p;
    return "";
}

// A demo in a developer's scene never plays (the scenes after "Play" in the build order).
std::string AutoplayProblem(const Options& o, const std::string& scene) {
    if (!o.autoplay) return "";
    const std::vector<std::string> names = eng::SceneManager::SceneNames();
    const auto play = std::find(names.begin(), names.end(), "Play");
    const auto at = std::find(names.begin(), names.end(), scene);
    if (play == names.end() || at <= play) return "";
    return "--autoplay plays the game, and the scene \"" + scene +
           "\" is a developer's tool where it would never play; start in Menu or Play";
}

} // namespace

App::App(Options options)
    : options_(std::move(options)),
      clock_(options_.headless && !options_.fast ? FrameClock::Mode::RealTime : FrameClock::Mode::Backend) {}

App::~App() {
    Finish();
}

bool App::Stop(int code) {
    // A save that could not be written up to the end (a full disk) fails the run, saying how far the
    // file is behind.
    if (running_ && engine_) {
        eng::KeyValueStore& store = eng::Store::Current();
        if (store.IsPersistent()) store.Save();
        if (store.SavesFailing() && store.UnsavedWriteCount() > 0) {
            std::cerr << "tiletrio: the save " << store.path() << " could not be written: it lacks the last "
                      << store.UnsavedWriteCount() << " changes of this run"
                      << (store.lastSaveOnDisk().empty()
                              ? std::string(" (nothing of this run reached it)")
                              : " (it holds the game as of " + store.lastSaveOnDisk() + ")")
                      << "\n";
            if (code == 0) code = 1;
        }
    }
    // Headless frames are drawn only for screenshots; the last one is drawn as the run ends, so the
    // frame dump (TILETRIO_DUMP_FRAME) and the run's peak memory hold the screen it ended on.
    if (running_ && options_.headless && frames_ > 0) Draw();
    exitCode_ = code;
    running_ = false;
    return false;
}

void App::Draw() {
    ++framesDrawn_;
    eng::DrawPasses::Build(list_);
    backend_->Render(list_);
    backend_->Present();
}

bool App::Start() {
    const Options& o = options_;
    // A client that closes our standard output must not kill us silently: writes then fail with
    // EPIPE, and the script runner ends the run with a message.
    std::signal(SIGPIPE, SIG_IGN);
    if (o.seed) eng::Random::InitState(*o.seed);
    // Each save reaches lasting storage at once (the browser's copy), so a reload never loses it.
    eng::KeyValueStore::SetAfterCommit(eng::platform::FlushPersistentFolder);
    if (std::string problem = StartProblem(o); !problem.empty()) {
        std::cerr << "tiletrio: " << problem << "\n";
        return Stop(2);
    }
    if (const char* assets = std::getenv("TILETRIO_ASSETS"); assets && *assets) {
        std::error_code ec;
        if (!std::filesystem::is_directory(assets, ec))
            std::cerr << "tiletrio: TILETRIO_ASSETS=" << assets
                      << " is not a folder; the game's own assets are used\n";
    }
    eng::Store::Open(StorePath(o));
    // Nobody looks at a headless run's browser: a link is only logged.
    if (o.headless)
        eng::SetUrlOpener([](const std::string& url) {
            eng::Log::Info("url", "a headless run opens no browser: not opening " + url);
            return true;
        });
    else
        eng::SetUrlOpener(eng::platform::LinkOpener());

    engine_ = std::make_unique<eng::Engine>();
    // A page cannot close itself: back on the menu asks nothing there.
    engine_->SetQuitPossible(!eng::platform::IsBrowser());
    // In a window every frame a decoration moves is drawn and shown again: half the rate is smooth enough.
    if (!o.headless) eng::Tweens::SetDecorativeRate(30);
    if (!o.storeJournal.empty()) {
        std::string error;
        if (!StartStoreJournal(eng::Store::Current(), o.storeJournal, StorePath(o),
                               {o.killIntentName, o.killAtIntent, o.killAfterIntent}, &error)) {
            std::cerr << "tiletrio: " << error << "\n";
            return Stop(2);
        }
    }
    // A fast headless run steps a fixed clock: frames in which nothing happens only move it.
    engine_->SetSkipIdleFrames(o.headless && o.fast);
    backend_ = o.headless ? eng::CreateHeadlessBackend() : eng::CreateWindowBackend();
    eng::BackendSettings settings;
    settings.width = o.width;
    settings.height = o.height;
    settings.partialRedraw = !o.headless; // screenshots keep the plain full draw
    if (!backend_->Open(settings)) {
        std::cerr << "tiletrio: cannot open the " << (o.headless ? "headless surface" : "window") << "\n";
        return Stop(1);
    }
    eng::PointerInput* pointer = &engine_->pointer();
    backend_->SetPointerSink({[pointer](int id, eng::Vec2 p) { pointer->Press(id, p); },
                              [pointer](int id, eng::Vec2 p) { pointer->Move(id, p); },
                              [pointer](int id, eng::Vec2 p) { pointer->Release(id, p); },
                              [pointer](float d) { pointer->Wheel(d); }});

    eng::Motion::SetSystemPrefersReduced(eng::platform::PrefersReducedMotion());
    eng::LateFiles::SetPending(eng::platform::LateFilesPending());
    ApplyAdOptions(o);
    ApplySettingOptions(o);
    // The language: the run's, the stored choice or the system's (applied with the saved state).
    Config::systemLanguage = eng::Lang::Match(eng::platform::LanguagePreferences());
    Config::languageForRun = o.lang;
    RegisterGame();
    if (!o.levelFile.empty()) {
        std::string error;
        if (!UseLevelFile(o.levelFile, o.level > 0 ? o.level : kLevelFileLevel, &error)) {
            std::cerr << "tiletrio: " << error << "\n";
            return Stop(2);
        }
    }
    std::string scene = StartScene(o);
    if (!eng::SceneManager::Exists(scene)) {
        std::cerr << "tiletrio: no scene \"" << scene << "\"; scenes:";
        for (auto& n : eng::SceneManager::SceneNames())
            std::cerr << " " << n;
        std::cerr << "\n";
        return Stop(2);
    }
    if (std::string problem = AutoplayProblem(o, scene); !problem.empty()) {
        std::cerr << "tiletrio: " << problem << "\n";
        return Stop(2);
    }
    eng::SceneManager::LoadScene(scene);
    if (o.autoplay)
        autoPlay_.Start(o.headless && o.fast, o.autoplayLevels, o.autoplaySpins, o.autoplayReport);
    eng::platform::SetPageQuery([this](const std::string& question) {
        if (question == "frames") return std::to_string(frames_);
        // "value NAME": one named value, cheap enough to ask every animation frame.
        if (question.rfind("value ", 0) == 0 && eng::NamedValues::IsRegistered(question.substr(6)))
            return eng::NamedValues::Read(question.substr(6)).dump();
        return question == "dump" ? eng::Harness::Dump().dump() : std::string();
    });
    // A second tab whose first one closed saves from then on.
    eng::platform::OnFolderFreed(TakeOverSave);

    if (!o.script.empty()) {
        std::istream* in = &std::cin;
        if (o.script != "-") {
            scriptFile_.open(o.script);
            if (!scriptFile_) {
                std::cerr << "tiletrio: cannot read script " << o.script << "\n";
                return Stop(2);
            }
            in = &scriptFile_;
        }
        eng::Engine* engine = engine_.get();
        const std::string storePath = StorePath(o);
        script_ = std::make_unique<ScriptRunner>(
            *in, ScriptRunner::Host{[this](const std::string& path) { pendingShots_.push_back(path); },
                                    [engine] { engine->RequestQuit(); },
                                    [storePath](const std::string& output) {
                                        return OutputOverwritesSave(output, storePath);
                                    }});
    }
    running_ = true;
    return true;
}

bool App::Tick() {
    if (!running_) return false;
    if (backend_->quitRequested() || engine_->quitRequested()) {
        const bool failed = options_.headless && !engine_->failure().empty();
        if (failed) std::cerr << "tiletrio: " << engine_->failure() << "\n";
        return Stop(failed ? 1 : 0);
    }
    // A window waits while nothing is due (decorations step at their own rate); a script's steps are
    // due on a clock of their own, so a scripted run keeps every frame. The events that end a wait
    // are pumped after it, so the frame sees them.
    const bool paced = !options_.headless && !script_;
    const double dt = clock_.NextFrame(*backend_, paced ? engine_->SecondsUntilDue() : 0);
    backend_->PumpEvents();
    engine_->Frame(dt);
    ++frames_;
    bool autoPlayFailed = false;
    if (!autoPlay_.Check(options_.headless, &autoPlayFailed)) return Stop(autoPlayFailed ? 2 : 0);
    if (script_ && !script_->Tick()) {
        std::cerr << "tiletrio: script " << script_->error() << "\n";
        return Stop(1);
    }
    // A headless run is only looked at through its screenshots: draw just the frames it saves.
    if (!options_.headless || !pendingShots_.empty()) Draw();
    if (!pendingShots_.empty()) {
        const std::vector<std::string> shots = std::move(pendingShots_);
        pendingShots_.clear();
        // Every screenshot of the frame is saved; like a dump that cannot be written, one the script
        // will not get fails the run.
        bool saved = true;
        for (const std::string& shot : shots)
            if (!backend_->SaveScreenshot(shot)) {
                std::cerr << "tiletrio: script cannot save the screenshot " << shot << "\n";
                saved = false;
            }
        if (!saved) return Stop(1);
    }
    if (!StoreJournalProblem().empty()) {
        std::cerr << "tiletrio: " << StoreJournalProblem() << "\n";
        return Stop(1);
    }
    // Headless, a failure the game reported fails the run: at once without a script, at its end with one
    // (so a script can still look at what the player is shown).
    const std::string& failure = engine_->failure();
    const int code = options_.headless && !failure.empty() ? 1 : 0;
    if (code && !script_) {
        std::cerr << "tiletrio: " << failure << "\n";
        return Stop(code);
    }
    if ((options_.quitAfter > 0 && eng::Time::unscaledTime() >= options_.quitAfter) ||
        (script_ && script_->finished() && options_.headless)) {
        if (code) std::cerr << "tiletrio: " << failure << "\n";
        return Stop(code);
    }
    return true;
}

int App::Finish() {
    running_ = false;
    adsdk::MobileAds::JoinInitThread();
    if (backend_) backend_->Close();
    return exitCode_;
}

int RunApp(const Options& options) {
    // In the browser the frames run after this returns, so the app outlives the call.
    auto app = std::make_shared<App>(options);
    std::filesystem::path saveFolder = std::filesystem::path(StorePath(options)).parent_path();
    eng::platform::PreparePersistentFolder(saveFolder.string(), [app] {
        if (!app->Start()) {
            app->Finish();
            return;
        }
        eng::platform::RunFrames([app] { return app->Tick(); }, [app] { app->Finish(); });
    });
    return app->exitCode();
}
