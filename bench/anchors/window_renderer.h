#pragma once
// The window renderer of the bare anchors, chosen as the game's window chooses it
// (engine/backend/src/window_backend.cpp, engine/backend/platform/desktop.cpp), without opening a
// renderer to look: TILETRIO_RENDERER=software|accelerated, else OpenGL where there is a graphics card
// (a DRM device or NVIDIA's, and LIBGL_ALWAYS_SOFTWARE unset), else SDL's software renderer drawing on
// the window's own surface.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {
bool HasGraphicsCard() {
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software && *software && std::strcmp(software, "0") != 0) return false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

// The window's renderer, chosen as the game chooses; onSurface: SDL's software renderer on the
// window's own surface, shown with SDL_UpdateWindowSurface.
SDL_Renderer* OpenWindowRenderer(SDL_Window* win, bool& onSurface) {
    const char* env = std::getenv("TILETRIO_RENDERER");
    const std::string want = env ? env : "";
    onSurface = false;
    if (want == "accelerated" || (want != "software" && HasGraphicsCard())) {
        if (SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED)) return r;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(win);
    onSurface = surface != nullptr;
    return surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
}
} // namespace
