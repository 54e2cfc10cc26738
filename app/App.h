#pragma once
// The program: opens the window or the headless surface, registers the game, and runs it one frame
// per Tick(). The desktop calls Tick() in a loop (RunApp); a browser build calls it from its
// main-loop callback, so everything a frame needs lives in the App, never on a loop's stack.
//
//   App app(options);
//   if (app.Start()) while (app.Tick()) {}
//   return app.Finish();
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoPlayRun.h"
#include "app/FrameClock.h"
#include "app/Options.h"
#include "engine/draw_list.h"

namespace eng {
class Backend;
class Engine;
} // namespace eng
class ScriptRunner;

class App {
public:
    explicit App(Options options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens the store, the surface, the start scene and the script. False (exitCode() says why) when
    // the run cannot start.
    bool Start();
    // Runs one frame: events, the clock, the game's logic, the script's due steps, drawing and a
    // screenshot the script asked for. False once the run is over (quit, --quit-after, the script's
    // end headless, or a failed script).
    bool Tick();
    // Saves a screenshot of the next frame Tick() draws, as a script's "screenshot" line does.
    void ScreenshotNextFrame(const std::string& path) { pendingShots_.push_back(path); }
    // Closes the surface; returns the process exit code. Safe to call twice.
    int Finish();

    // 0, 1 on a failed script or start-up, 2 on a bad scene or script path.
    int exitCode() const { return exitCode_; }
    int frames() const { return frames_; }
    // Frames drawn: every one in a window; headless only those a screenshot wants and the last.
    int framesDrawn() const { return framesDrawn_; }

private:
    bool Stop(int code);
    void Draw(); // the frame's list, drawn and shown

    Options options_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::Backend> backend_;
    std::ifstream scriptFile_;
    std::unique_ptr<ScriptRunner> script_;
    std::vector<std::string> pendingShots_; // the screenshots this frame's script steps asked for
    eng::DrawList list_;
    FrameClock clock_;
    AutoPlayRun autoPlay_;
    int frames_ = 0;
    int framesDrawn_ = 0;
    int exitCode_ = 0;
    bool running_ = false;
};

// Returns the process exit code: 0, 1 on a failed script or start-up, 2 on a bad command line.
int RunApp(const Options& options);
