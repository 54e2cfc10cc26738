// Anchor: a bare SDL2 program (not linked to the engine) replaying a dumped draw list, to show what
// the same frame costs without the engine. Usage: bare_frame DUMP_DIR FRAMES [--window [--idle]]
// Prints the median milliseconds of one frame (draw + present) over FRAMES frames after one untimed
// frame, as BM_RenderBoardFrame measures the engine; the fastest frame and the renderer used go to
// stderr ("fastest MS", "renderer software|accelerated"). Opaque pictures and fills are copied without
// blending, and a covered screen is not cleared, as any careful program would. A window draws with the
// renderer the game's window would pick in the same run: TILETRIO_RENDERER=software|accelerated, else
// software on the window surface where there is no graphics card for OpenGL (Xvfb on a server). --idle: a
// redraw-on-change loop with nothing changing (draws once, then blocks on events until the run's end, a
// redraw only on an expose) for FRAMES frames' time at 60 a second.
#include <SDL.h>

#include "window_renderer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {
struct Command {
    int kind = 0; // 0 quad, 1 filled shape drawn from a picture of its own size
    int texture = -1;
    SDL_FRect dst{};
    SDL_Color color{};
};

struct Picture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

bool Opaque(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] != 255) return false;
    return true;
}

std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

SDL_Surface* Wrap(int w, int h, unsigned char* rgba) {
    return SDL_CreateRGBSurfaceWithFormatFrom(rgba, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
}

// Each picture scaled once to the size it is drawn at, so every frame copies 1:1.
Picture Upload(SDL_Renderer* r, SDL_Surface* src, int w, int h) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(src, nullptr, scaled, nullptr);
    Picture p{SDL_CreateTextureFromSurface(r, scaled), Opaque(scaled)};
    SDL_FreeSurface(scaled);
    SDL_SetTextureBlendMode(p.texture, p.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return p;
}

void DrawAll(SDL_Renderer* r, const std::vector<Command>& commands, const std::vector<Picture>& pictures,
             bool covered) {
    if (!covered) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    for (const Command& c : commands) {
        if (c.texture < 0) {
            SDL_SetRenderDrawBlendMode(r, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(r, &c.dst);
            continue;
        }
        const Picture& p = pictures[size_t(c.texture)];
        SDL_SetTextureColorMod(p.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(p.texture, c.color.a);
        SDL_SetTextureBlendMode(p.texture,
                                p.opaque && c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect dst{int(c.dst.x + 0.5f), int(c.dst.y + 0.5f), int(c.dst.w + 0.5f),
                           int(c.dst.h + 0.5f)};
        SDL_RenderCopy(r, p.texture, nullptr, &dst);
    }
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bare_frame DUMP_DIR FRAMES [--window]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int frames = std::max(1, std::atoi(argv[2]));
    const bool window = argc > 3 && std::string(argv[3]) == "--window";
    const bool idle = window && argc > 4 && std::string(argv[4]) == "--idle";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    std::ifstream list(dir + "/list.txt");
    int width = 0, height = 0, textures = 0, count = 0;
    list >> width >> height >> textures;
    SDL_Window* win = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* r = nullptr;
    bool onSurface = false;
    if (window) {
        win = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_SHOWN);
        r = win ? OpenWindowRenderer(win, onSurface) : nullptr;
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        r = SDL_CreateSoftwareRenderer(surface);
    }
    if (!r) {
        std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::fprintf(stderr, "renderer %s\n", !window || onSurface ? "software" : "accelerated");
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    std::vector<std::vector<unsigned char>> pixels;
    std::vector<SDL_Surface*> sources;
    for (int i = 0; i < textures; ++i) {
        int w = 0, h = 0;
        list >> w >> h;
        pixels.push_back(ReadAll(dir + "/t" + std::to_string(i) + ".rgba"));
        if (pixels.back().size() < static_cast<size_t>(w) * h * 4) return 1;
        sources.push_back(Wrap(w, h, pixels.back().data()));
    }
    std::vector<Picture> pictures;
    std::map<std::tuple<int, int, int>, int> scaled;
    list >> count;
    std::vector<Command> commands;
    for (int i = 0; i < count; ++i) {
        Command c;
        int cr, cg, cb, ca;
        list >> c.kind >> c.texture >> c.dst.x >> c.dst.y >> c.dst.w >> c.dst.h >> cr >> cg >> cb >> ca;
        c.color = {Uint8(cr), Uint8(cg), Uint8(cb), Uint8(ca)};
        if (c.kind == 1) { // a shape or a text: the engine caches it as a picture; so does the anchor
            int w = std::max(1, int(c.dst.w)), h = std::max(1, int(c.dst.h));
            std::vector<unsigned char> px(size_t(w) * h * 4);
            for (size_t p = 0; p < px.size(); p += 4) {
                px[p] = c.color.r;
                px[p + 1] = c.color.g;
                px[p + 2] = c.color.b;
                px[p + 3] = c.color.a;
            }
            SDL_Surface* own = Wrap(w, h, px.data());
            c.texture = int(pictures.size());
            pictures.push_back(Upload(r, own, w, h));
            SDL_FreeSurface(own);
            c.color = {255, 255, 255, 255};
        } else if (c.texture >= 0) {
            const int w = std::max(1, int(c.dst.w + 0.5f)), h = std::max(1, int(c.dst.h + 0.5f));
            auto key = std::make_tuple(c.texture, w, h);
            auto it = scaled.find(key);
            if (it == scaled.end()) {
                it = scaled.emplace(key, int(pictures.size())).first;
                pictures.push_back(Upload(r, sources[size_t(c.texture)], w, h));
            }
            c.texture = it->second;
        }
        commands.push_back(c);
    }
    // The first command paints the whole screen opaque: nothing under it shows.
    bool covered = false;
    if (!commands.empty()) {
        const Command& c = commands.front();
        const bool opaque =
            c.texture < 0 ? c.color.a == 255 : pictures[size_t(c.texture)].opaque && c.color.a == 255;
        covered = opaque && c.dst.x <= 0 && c.dst.y <= 0 && c.dst.x + c.dst.w >= width &&
                  c.dst.y + c.dst.h >= height;
    }
    auto frame = [&] {
        DrawAll(r, commands, pictures, covered);
        if (onSurface) {
            SDL_UpdateWindowSurface(win);
        } else {
            SDL_RenderPresent(r);
        }
    };
    std::vector<double> times;
    const double freq = double(SDL_GetPerformanceFrequency());
    bool dirty = true;
    auto pump = [] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    };
    if (!idle) { // one untimed frame, as the benchmark warms the engine's
        if (window) pump();
        frame();
    }
    if (idle) { // nothing is ever due but the run's end: one blocking wait at a time, as a floor
        const Uint64 end = SDL_GetTicks64() + Uint64(frames) * 1000 / 60;
        for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) dirty = true;
            if (dirty) {
                frame();
                dirty = false;
            }
            SDL_WaitEventTimeout(nullptr, int(end - now));
        }
    }
    for (int f = 0; !idle && f < frames; ++f) {
        Uint64 start = SDL_GetPerformanceCounter();
        if (window) pump();
        frame();
        times.push_back((SDL_GetPerformanceCounter() - start) * 1000.0 / freq);
    }
    std::sort(times.begin(), times.end());
    std::printf("%.3f\n", times.empty() ? 0.0 : times[times.size() / 2]);
    if (!times.empty()) std::fprintf(stderr, "fastest %.3f\n", times.front());
    for (const Picture& p : pictures)
        SDL_DestroyTexture(p.texture);
    for (SDL_Surface* s : sources)
        SDL_FreeSurface(s);
    SDL_DestroyRenderer(r);
    if (surface) SDL_FreeSurface(surface);
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
