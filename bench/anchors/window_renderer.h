#pragma once
// The window renderer of the bare anchors, chosen as the game's window chooses it
// (engine/backend/src/window_backend.cpp): TILETRIO_RENDERER=software|accelerated, else OpenGL unless
// it is only a software rasteriser, where SDL's software renderer draws on the window's own surface.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Whether OpenGL here is a software rasteriser (the same names the game looks for).
bool RastersOnCpu(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(reinterpret_cast<const char*>(name), cpu)) return true;
    return false;
}

// The window's renderer, chosen as the game chooses; onSurface: SDL's software renderer on the
// window's own surface, shown with SDL_UpdateWindowSurface.
SDL_Renderer* OpenWindowRenderer(SDL_Window* win, bool& onSurface) {
    const char* env = std::getenv("TILETRIO_RENDERER");
    const std::string want = env ? env : "";
    onSurface = false;
    if (want != "software") {
        SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
        if (r && (want == "accelerated" || !RastersOnCpu(r))) return r;
        if (r) SDL_DestroyRenderer(r);
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(win);
    onSurface = surface != nullptr;
    return surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
}
} // namespace
