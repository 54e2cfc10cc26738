// Anchor: the least a start-up can do (bare SDL2 + SDL2_ttf + SDL2_image, not linked to the engine): what
// the headless game does before its first frame (SDL2_ttf started, no font opened yet, no video
// subsystem: a display would cost a connection the game never makes), a software surface, the
// first frame's fill and pictures decoded from their files and drawn where and as the game draws them,
// one frame presented, then exit.
// Usage: bare_start R G B [PICTURE.png X Y W H ALPHA]...
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4 || SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), 255);
    SDL_RenderClear(r);
    for (int i = 4; i + 5 < argc; i += 6) {
        SDL_Surface* picture = IMG_Load(argv[i]);
        if (!picture) return 1;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, picture);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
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
    SDL_RenderPresent(r);
    std::printf("ok\n");
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
