#include "engine/headless_backend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdlib>

#include "engine/game_clock_audio.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "sdl_drawer.h"

namespace eng {

std::unique_ptr<Backend> CreateHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

HeadlessBackend::~HeadlessBackend() {
    Close();
}

bool HeadlessBackend::Open(const BackendSettings& settings) {
    Close();
    settings_ = settings;
    // Nothing reads SDL's quit events here, so SIGINT/SIGTERM must keep their default: end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Error("render", std::string("text unavailable: ") + TTF_GetError());
    // No video subsystem: the software renderer draws straight into our surface.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer) {
        Log::Error("render", std::string("cannot create the headless surface: ") + SDL_GetError());
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    drawer_ = std::make_unique<SdlDrawer>(renderer, SDL_PIXELFORMAT_RGBA32,
                                          settings.renderer != RendererChoice::Accelerated);
    Screen::SetSize(settings.width, settings.height);
    if (settings.audio) {
        // No one listens: sounds end on the game clock, however fast a fixed step runs it.
        audio_ = std::make_shared<GameClockAudioDevice>();
        AudioDevice::Install(audio_);
    }
    return true;
}

void HeadlessBackend::Close() {
    // TILETRIO_DUMP_FRAME=DIR: the last frame drawn, for the bare replay of the benchmark table.
    if (const char* dir = std::getenv("TILETRIO_DUMP_FRAME"); dir && *dir && drawer_) {
        if (lastList_)
            drawer_->DumpFrame(*lastList_, dir);
        else // say so rather than leave an empty folder unexplained
            Log::Error("render",
                       std::string("TILETRIO_DUMP_FRAME: no frame was drawn, nothing written to ") + dir);
    }
    SDL_Renderer* renderer = drawer_ ? drawer_->renderer() : nullptr;
    Backend::Close(); // the drawer's textures go before their renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void HeadlessBackend::Resize(int width, int height) {
    if (!drawer_ || width <= 0 || height <= 0) return;
    BackendSettings s = settings_;
    s.width = width;
    s.height = height;
    bool audio = audio_ != nullptr;
    auto keepAudio = audio_;
    s.audio = false;
    Open(s); // a fresh surface and renderer; textures are rebuilt on demand
    if (audio) {
        audio_ = keepAudio;
        AudioDevice::Install(audio_);
    }
}

double HeadlessBackend::WaitForNextFrame(double) {
    int fps = Time::targetFrameRate();
    return fps > 0 ? 1.0 / fps : 1.0 / 60.0;
}

Color HeadlessBackend::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

} // namespace eng
