#pragma once
// The platform backends: a window (the game on a desktop) and a headless surface (tests, the script
// harness, screenshots on machines without a display or a sound card). Both draw a frame's DrawList
// through the same SDL renderer code; only this library includes SDL.
//
//   auto backend = eng::CreateWindowBackend();   // or eng::CreateHeadlessBackend()
//   backend->Open({});                           // 540 x 960, sets Screen, installs the audio device
//   while (!backend->quitRequested()) {
//       double dt = backend->WaitForNextFrame(engine.SecondsUntilDue()); // an event ends it early
//       backend->PumpEvents();                   // pointer -> sink, resize -> Screen, close -> quit
//       engine.Frame(dt);
//       eng::DrawPasses::Build(list);
//       backend->Render(list);
//       backend->Present();
//   }
//   backend->SaveScreenshot("shot.png");
#include <functional>
#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "engine/math.h"

namespace eng {

// How a window draws. Accelerated: a GPU renderer, the frame kept in a texture and copied whole to
// the back buffer each shown frame. Software: SDL's software renderer on the window's own surface,
// only the changed parts drawn and sent to the screen. Auto: software when the machine has no
// graphics card for OpenGL (platform::HasGraphicsCard: then OpenGL is only a software rasteriser, where
// a whole-screen copy per frame costs more than the drawing), else accelerated; told without opening a
// renderer. TILETRIO_RENDERER=software|accelerated overrides Auto. The headless surface always
// draws in software; Accelerated there keeps the frame in a texture as a GPU window does (tests).
enum class RendererChoice { Auto, Software, Accelerated };

struct BackendSettings {
    int width = 540, height = 960; // window size in screen points; headless: pixels
    std::string title = "Tiletrio";
    bool resizable = true;
    bool highDpi = true;             // draw at the drawable size (Screen gets pixels, not points)
    bool audio = true;               // open the mixer; headless: sounds silent, on the game clock
    bool vsync = false;              // the frame cap of WaitForNextFrame does the pacing
    bool skipUnchangedFrames = true; // Render draws nothing when the list equals the last frame's
    // Keep the frame in a texture and draw again only the part a change touches (the rest of the
    // list is skipped there); needs skipUnchangedFrames to find that part.
    bool partialRedraw = false;
    RendererChoice renderer = RendererChoice::Auto;
};

// Where pointer input goes; positions in screen pixels (origin top left, y down), the same space as
// the DrawList. Touch fingers get ids from 1; the mouse is id 0. Without a sink, events go to the
// engine's PointerInput (Press / Move / Release / Wheel).
struct PointerSink {
    std::function<void(int id, Vec2 px)> press;
    std::function<void(int id, Vec2 px)> move;
    std::function<void(int id, Vec2 px)> release;
    std::function<void(float delta)> wheel; // lines, positive = away from the user
};

class SdlDrawer;
class AudioDevice;

class Backend {
public:
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Opens the surface and (when asked) the audio; sets Screen's size. False, with a log line, on failure.
    virtual bool Open(const BackendSettings& settings) = 0;
    // Closes the surface and uninstalls the audio device. Safe to call twice.
    virtual void Close();
    bool isOpen() const { return drawer_ != nullptr; }
    virtual bool headless() const = 0;

    // Handles pending window and input events.
    virtual void PumpEvents() = 0;
    void SetPointerSink(PointerSink sink) { pointer_ = std::move(sink); }
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    // Draws a frame's list into the back buffer; false when skipped because nothing changed.
    bool Render(const DrawList& list);
    // Shows what Render drew (window); the headless surface keeps it for screenshots.
    virtual void Present() = 0;
    // Saves the last rendered frame as PNG; false (and a log line) on failure.
    bool SaveScreenshot(const std::string& path);
    // Colour every frame starts from, before the first command.
    void SetClearColor(Color c) { clearColor_ = c; }

    // Waits out the rest of the frame at Time::targetFrameRate (window) and returns the real seconds
    // since the previous call; the headless backend does not wait and returns 1 / targetFrameRate.
    // A window given `idleSeconds` longer than a frame (nothing is due sooner: Engine::SecondsUntilDue)
    // goes on waiting until then from the last frame, or until an event arrives.
    virtual double WaitForNextFrame(double idleSeconds = 0) = 0;

    // Drawing statistics of the last Render, for benchmarks and the harness.
    struct Stats {
        int commands = 0;
        int textures = 0; // textures held in the cache
        bool skipped = false;
    };
    Stats stats() const;

protected:
    Backend();
    bool OpenAudio(bool dummyDriver);
    // Installs a device that opens the mixer on the first sound.
    void OpenAudioOnFirstSound(bool dummyDriver);
    void ForceRedraw() { forceRedraw_ = true; }
    // Pointer events to the sink, or to the engine's PointerInput when no sink is set.
    void SendPress(int id, Vec2 px);
    void SendMove(int id, Vec2 px);
    void SendRelease(int id, Vec2 px);
    void SendWheel(float delta);

    std::unique_ptr<SdlDrawer> drawer_;
    std::shared_ptr<AudioDevice> audio_;
    PointerSink pointer_;
    BackendSettings settings_;
    Color clearColor_ = Color::Black();
    bool quit_ = false;
    bool forceRedraw_ = true;
    bool skippedLast_ = false;
    std::unique_ptr<DrawList> lastList_;
    unsigned lastScreen_ = 0;   // Screen::version() of the last frame drawn
    unsigned lastPictures_ = 0; // Sprites::GeneratedChanges() then
};

// A resizable, high-DPI aware window titled "Tiletrio".
std::unique_ptr<Backend> CreateWindowBackend();
// An RGBA32 surface drawn by SDL's software renderer; needs no display and no sound card.
std::unique_ptr<Backend> CreateHeadlessBackend();

} // namespace eng
