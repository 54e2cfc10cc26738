#include "engine/window_backend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

#include "engine/app_focus.h"
#include "engine/log.h"
#include "engine/main_loop.h"
#include "engine/platform.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "sdl_drawer.h"
#include "sdl_keys.h"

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
// Auto decides without opening a renderer: a trial one cost the start a tenth of a second and its
// driver's memory kept after it was closed.
RendererChoice Chosen(RendererChoice setting) {
    if (setting != RendererChoice::Auto) return setting;
    const char* env = std::getenv("TILETRIO_RENDERER");
    if (env && std::strcmp(env, "software") == 0) return RendererChoice::Software;
    if (env && std::strcmp(env, "accelerated") == 0) return RendererChoice::Accelerated;
    return platform::HasGraphicsCard() ? RendererChoice::Accelerated : RendererChoice::Software;
}

// The OpenGL driver's name, for the log.
void LogGlRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (name) Log::Info("render", std::string("OpenGL renderer ") + reinterpret_cast<const char*>(name));
}
} // namespace

std::unique_ptr<Backend> CreateWindowBackend() {
    return std::make_unique<WindowBackend>();
}

WindowBackend::WindowBackend() : pads_(std::make_unique<SdlPads>()) {}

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
    const RendererChoice choice = Chosen(settings.renderer);
    SDL_Renderer* renderer = nullptr;
    if (choice == RendererChoice::Accelerated) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer = SDL_CreateRenderer(window_, -1, rflags);
        if (renderer) LogGlRenderer(renderer);
    }
    if (renderer) {
        drawer_ = std::make_unique<SdlDrawer>(renderer);
        drawer_->SetSmoothScaling(true);
        Log::Info("render", "accelerated renderer");
    } else if (OpenSurfaceDrawer()) {
        Log::Info("render", "software renderer on the window surface");
    } else {
        Log::Error("render", std::string("cannot create a renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    UpdateScreenSize();
    pads_->Open();
    // The mixer (a library of its own, a sound server, a thread) opens with the first sound, after the
    // first frame is up; the browser's audio opens at once, to be resumed by the first tap.
    if (settings.audio && platform::IsBrowser()) {
        OpenAudio(false);
    } else if (settings.audio) {
        OpenAudioOnFirstSound(false);
    }
    // An action another thread hands over ends a wait between frames (SDL_PushEvent is thread-safe).
    static const Uint32 registered = SDL_RegisterEvents(1);
    static const Uint32 wakeEvent =
        registered == static_cast<Uint32>(-1) ? static_cast<Uint32>(SDL_USEREVENT) : registered;
    MainLoop::SetWakeUp([] {
        SDL_Event e{};
        e.type = wakeEvent;
        SDL_PushEvent(&e);
    });
    lastFrame_ = SDL_GetPerformanceCounter();
    return true;
}

bool WindowBackend::OpenSurfaceDrawer() {
    if (drawer_) { // the old surface went with the resize: its renderer and textures go too
        SDL_Renderer* old = drawer_->renderer();
        drawer_.reset();
        SDL_DestroyRenderer(old);
    }
    // The window's own pixels, not a texture SDL would copy whole to a GL back buffer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return false;
    drawer_ = std::make_unique<SdlDrawer>(renderer, surface->format->format, true);
    drawer_->SetSmoothScaling(true);
    onSurface_ = true;
    return true;
}

void WindowBackend::Close() {
    if (window_) MainLoop::SetWakeUp({});
    pads_->Close();
    onSurface_ = false;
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

void WindowBackend::NoteWindowShown(std::uint8_t event) {
    // The page reports itself hidden or shown (platform/browser.cpp) even while it runs no frames.
    if (platform::IsBrowser()) return;
    switch (event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        minimised_ = false;
        break;
    default:
        return;
    }
    AppFocus::SetPutAway(minimised_ || !focused_);
}

void WindowBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (onSurface_ && !OpenSurfaceDrawer()) {
                    Log::Error("render", std::string("cannot draw on the resized window: ") + SDL_GetError());
                    RequestQuit();
                }
                UpdateScreenSize();
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) ForceRedraw();
            NoteWindowShown(e.window.event);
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
            pads_->Handle(e);
            break;
        }
    }
}

void WindowBackend::Present() {
    if (!drawer_) return;
    // A skipped frame leaves the window showing the last one.
    if (stats().skipped) return;
    if (!onSurface_) {
        SDL_RenderPresent(drawer_->renderer());
        return;
    }
    // Only the parts drawn again go to the screen.
    const std::vector<SDL_Rect>& areas = drawer_->drawnAreas();
    if (areas.empty()) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
    }
}

double WindowBackend::WaitForNextFrame(double idleSeconds) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    int fps = Time::targetFrameRate();
    // The browser calls each frame at its own pace: a wait here would only block the page.
    if (fps > 0 && !platform::FramesPacedByHost()) {
        const Uint64 frameEnd = lastFrame_ + static_cast<Uint64>(freq / fps);
        const Uint64 idleEnd = lastFrame_ + static_cast<Uint64>(freq * idleSeconds);
        Uint64 now = SDL_GetPerformanceCounter();
        // Nothing due for longer than a frame: no frames that would only move the clock, but the
        // first event (input, a resize, an action handed over) ends the wait.
        if (idleEnd > frameEnd && now < idleEnd) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil((idleEnd - now) * 1000 / freq)));
            now = SDL_GetPerformanceCounter();
        }
        // Sleep out the rest of the frame in one go (an event soon after the last frame still waits
        // for it): spinning on the clock for the last milliseconds cost a tenth of a core on an idle
        // screen.
        if (now < frameEnd)
            std::this_thread::sleep_for(std::chrono::duration<double>((frameEnd - now) / freq));
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = (now - lastFrame_) / freq;
    lastFrame_ = now;
    return dt;
}

} // namespace eng
