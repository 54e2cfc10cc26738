#include "engine/window_backend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <chrono>
#include <map>
#include <thread>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "sdl_drawer.h"

namespace eng {
namespace {
std::map<SDL_FingerID, int>& FingerIds() {
    static std::map<SDL_FingerID, int> ids;
    return ids;
}
// Small, stable ids for touch fingers (the mouse is 0).
int FingerId(SDL_FingerID finger, bool forget) {
    auto& ids = FingerIds();
    auto it = ids.find(finger);
    int id = 0;
    if (it != ids.end()) {
        id = it->second;
    } else {
        id = 1;
        for (bool taken = true; taken; ++id) {
            taken = false;
            for (auto& [f, used] : ids)
                if (used == id) taken = true;
            if (!taken) break;
        }
        ids[finger] = id;
    }
    if (forget) ids.erase(finger);
    return id;
}
} // namespace

std::unique_ptr<Backend> CreateWindowBackend() {
    return std::make_unique<WindowBackend>();
}

WindowBackend::~WindowBackend() {
    Close();
}

bool WindowBackend::Open(const BackendSettings& settings) {
    Close();
    settings_ = settings;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("render", std::string("no display: ") + SDL_GetError());
        return false;
    }
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Error("render", std::string("text unavailable: ") + TTF_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1"); // linear filtering where a picture is still scaled
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, flags);
    if (!window_) {
        Log::Error("render", std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    Uint32 rflags = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("render", std::string("cannot create a renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info("render", std::string("renderer ") + info.name);
    drawer_ = std::make_unique<SdlDrawer>(renderer);
    UpdateScreenSize();
    if (settings.audio) OpenAudio(false);
    lastFrame_ = SDL_GetPerformanceCounter();
    return true;
}

void WindowBackend::Close() {
    SDL_Renderer* renderer = drawer_ ? drawer_->renderer() : nullptr;
    Backend::Close();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void WindowBackend::UpdateScreenSize() {
    if (!window_ || !drawer_) return;
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(drawer_->renderer(), &pw, &ph);
    pixelScaleX_ = ww > 0 ? static_cast<float>(pw) / ww : 1;
    pixelScaleY_ = wh > 0 ? static_cast<float>(ph) / wh : 1;
    Screen::SetSize(pw, ph, 96 * pixelScaleX_);
    ForceRedraw();
}

Vec2 WindowBackend::WindowToPixels(float x, float y) const {
    return {x * pixelScaleX_, y * pixelScaleY_};
}

void WindowBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) ForceRedraw();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            SendPress(0, WindowToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            SendMove(0, WindowToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                break;
            mouseDown_ = false;
            SendRelease(0, WindowToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL:
            SendWheel(e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are 0..1 of the window.
            Vec2 px{e.tfinger.x * Screen::width(), e.tfinger.y * Screen::height()};
            int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERUP);
            if (e.type == SDL_FINGERDOWN) {
                SendPress(id, px);
            } else if (e.type == SDL_FINGERUP) {
                SendRelease(id, px);
            } else {
                SendMove(id, px);
            }
            break;
        }
        default:
            break;
        }
    }
}

void WindowBackend::Present() {
    if (!drawer_) return;
    // A skipped frame leaves the window showing the last one.
    if (!stats().skipped) SDL_RenderPresent(drawer_->renderer());
}

double WindowBackend::WaitForNextFrame() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    int fps = Time::targetFrameRate();
    // The browser calls each frame at its own pace: a wait here would only block the page.
    if (fps > 0 && !platform::FramesPacedByHost()) {
        // Sleep out the rest of the frame in one go: spinning on the clock for the last
        // milliseconds cost a tenth of a core on an idle screen.
        Uint64 target = lastFrame_ + static_cast<Uint64>(freq / fps);
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < target) std::this_thread::sleep_for(std::chrono::duration<double>((target - now) / freq));
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = (now - lastFrame_) / freq;
    lastFrame_ = now;
    return dt;
}

} // namespace eng
