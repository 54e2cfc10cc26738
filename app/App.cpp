#include "app/App.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "app/ScriptRunner.h"
#include "engine/backend.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/pointer_input.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/time.h"
#include "scenes/GameSetup.h"

namespace {

std::string StartScene(const Options& o) {
    if (o.level > 0) return StartSceneForLevel(o.level);
    if (!o.scene.empty()) return o.scene;
    // A plain start plays the saved level.
    if (eng::SceneManager::Exists("Play")) return "Play";
    auto names = eng::SceneManager::SceneNames();
    return names.empty() ? "" : names.front();
}

} // namespace

int RunApp(const Options& o) {
    if (o.seed) eng::Random::InitState(*o.seed);
    eng::Store::Open(o.storePath.empty() ? eng::KeyValueStore::DefaultPath() : o.storePath);

    eng::Engine engine;
    std::unique_ptr<eng::Backend> backend =
        o.headless ? eng::CreateHeadlessBackend() : eng::CreateWindowBackend();
    eng::BackendSettings settings;
    settings.width = o.width;
    settings.height = o.height;
    if (!backend->Open(settings)) {
        std::cerr << "tiletrio: cannot open the " << (o.headless ? "headless surface" : "window") << "\n";
        return 1;
    }
    eng::PointerInput& pointer = engine.pointer();
    backend->SetPointerSink({[&](int id, eng::Vec2 p) { pointer.Press(id, p); },
                             [&](int id, eng::Vec2 p) { pointer.Move(id, p); },
                             [&](int id, eng::Vec2 p) { pointer.Release(id, p); },
                             [&](float d) { pointer.Wheel(d); }});

    RegisterGame();
    std::string scene = StartScene(o);
    if (!eng::SceneManager::Exists(scene)) {
        std::cerr << "tiletrio: no scene \"" << scene << "\"; scenes:";
        for (auto& n : eng::SceneManager::SceneNames())
            std::cerr << " " << n;
        std::cerr << "\n";
        return 2;
    }
    eng::SceneManager::LoadScene(scene);

    std::ifstream scriptFile;
    std::unique_ptr<ScriptRunner> script;
    std::string pendingShot;
    if (!o.script.empty()) {
        std::istream* in = &std::cin;
        if (o.script != "-") {
            scriptFile.open(o.script);
            if (!scriptFile) {
                std::cerr << "tiletrio: cannot read script " << o.script << "\n";
                return 2;
            }
            in = &scriptFile;
        }
        script = std::make_unique<ScriptRunner>(
            *in, ScriptRunner::Host{[&](const std::string& path) { pendingShot = path; },
                                    [&] { engine.RequestQuit(); }});
    }

    eng::DrawList list;
    const bool realTime = !(o.headless && o.fast);
    auto frameStart = std::chrono::steady_clock::now();
    while (!backend->quitRequested() && !engine.quitRequested()) {
        backend->PumpEvents();
        double dt = backend->WaitForNextFrame();
        if (o.headless && realTime) {
            // Headless without --fast keeps real time: wait out the rest of the frame.
            auto next = frameStart + std::chrono::duration<double>(1.0 / eng::Time::targetFrameRate());
            std::this_thread::sleep_until(next);
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<double>(now - frameStart).count();
            frameStart = now;
        }
        engine.Frame(dt);
        if (script && !script->Tick()) {
            std::cerr << "tiletrio: script " << script->error() << "\n";
            return 1;
        }
        eng::DrawPasses::Build(list);
        backend->Render(list);
        backend->Present();
        if (!pendingShot.empty()) {
            if (!backend->SaveScreenshot(pendingShot))
                std::cerr << "tiletrio: cannot save " << pendingShot << "\n";
            pendingShot.clear();
        }
        if (o.quitAfter > 0 && eng::Time::time() >= o.quitAfter) break;
        // Headless, nobody is watching once the script has run out.
        if (script && script->finished() && o.headless) break;
    }
    backend->Close();
    return 0;
}
