// Anchor: the least a start-up can do (bare SDL2 + SDL2_ttf + SDL2_image, not linked to the engine): a
// software surface, one font, the first frame's pictures decoded from their files and drawn at the
// given sizes, one text, one frame presented, then exit.
// Usage: bare_start FONT.ttf [PICTURE.png W H]...
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2 || SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    TTF_Font* font = TTF_OpenFont(argv[1], 32);
    if (!r || !font) return 1;
    SDL_SetRenderDrawColor(r, 30, 35, 50, 255);
    SDL_RenderClear(r);
    for (int i = 2; i + 2 < argc; i += 3) {
        SDL_Surface* picture = IMG_Load(argv[i]);
        if (!picture) return 1;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, picture);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_Rect dst{0, 0, std::atoi(argv[i + 1]), std::atoi(argv[i + 2])};
        SDL_RenderCopy(r, t, nullptr, &dst);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(picture);
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Level 1", {255, 255, 255, 255});
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, text);
    SDL_Rect dst{100, 100, text->w, text->h};
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_RenderPresent(r);
    std::printf("ok\n");
    SDL_DestroyTexture(t);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
