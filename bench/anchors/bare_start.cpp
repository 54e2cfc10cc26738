// Anchor: the least a start-up can do (bare SDL2 + SDL2_ttf + SDL2_image, not linked to the engine): what
// the headless game does before its first frame (SDL2_ttf started, no font opened yet, no video
// subsystem: a display would cost a connection the game never makes), a software surface, the
// first frame's fill and pictures decoded from their files and drawn where and as the game draws them,
// one frame presented, then exit. --window: the same in a window of the game's size and flags, on the
// renderer the game's window picks (window_renderer.h), the frame shown on screen.
// Usage: bare_start [--window] R G B [PICTURE.png X Y W H ALPHA]...
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "window_renderer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (window) {
        --argc;
        ++argv;
    }
    if (argc < 4 || SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* win = nullptr;
    SDL_Surface* screen = nullptr;
    SDL_Renderer* r = nullptr;
    bool onSurface = false;
    if (window) {
        win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        r = win ? OpenWindowRenderer(win, onSurface) : nullptr;
    } else {
        screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ABGR8888);
        r = SDL_CreateSoftwareRenderer(screen);
    }
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), 255);
    SDL_RenderClear(r);
    for (int i = 4; i + 5 < argc; i += 6) {
        SDL_Surface* picture = IMG_Load(argv[i]);
        if (!picture) return 1;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, picture);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear); // the file's size to the drawn size, smoothly
        const int alpha = std::atoi(argv[i + 5]);
        if (alpha < 255) { // else SDL's own choice: blended only when the file has an alpha channel
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(t, static_cast<Uint8>(alpha));
        }
        SDL_Rect dst{std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]),
                     std::atoi(argv[i + 4])};
        SDL_RenderCopy(r, t, nullptr, &dst);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(picture);
    }
    if (onSurface) {
        SDL_RenderFlush(r);
        SDL_UpdateWindowSurface(win);
    } else {
        SDL_RenderPresent(r);
    }
    std::printf("ok\n");
    SDL_DestroyRenderer(r);
    if (screen) SDL_FreeSurface(screen);
    if (win) SDL_DestroyWindow(win);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
