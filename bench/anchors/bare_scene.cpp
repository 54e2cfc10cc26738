// Anchor: a bare SDL2 + SDL2_image + SDL2_ttf program (not linked to the engine) drawing a frame the
// game drew, from the dump its headless backend writes (TILETRIO_DUMP_FRAME=DIR): the same PNG files
// decoded with SDL2_image, each picture scaled once to every size it is drawn at and the decoded pixels
// freed, pictures made in code and panels from their pixels, texts rendered with SDL2_ttf from the
// same font files (one open font per file and outline, as the game keeps them). Opaque pictures are copied
// without blending and nothing under an opaque picture covering the screen is drawn, as any careful program
// would. Usage: bare_scene DUMP_DIR FRAMES [--window] [--save DB] [--sound FILE...] (the window's renderer
// chosen as the game's is). Prints the median milliseconds of one frame (and on stderr the fastest, "fastest
// MS", and the window's renderer, "renderer software|accelerated", as bare_frame does);
// BARE_SCENE_SHOT=FILE.png saves the headless frame, to hold it beside the game's screenshot.
// What the game's screen does besides drawing, so a memory row compares the same work:
// --save DB opens the game's save with SQLite as its store does (WAL, synchronous=FULL) and reads every
// value; --sound FILE... plays the screen's sounds through SDL2_mixer opened as the game opens it
// (44.1 kHz stereo, 1024-sample buffers, 32 channels, the dummy driver where there is no sound card or
// server): a file of 10 s or more streamed and looped as music, a shorter one decoded whole and played.
// A save or sound that cannot be opened is an error (exit 1), never skipped.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <sqlite3.h>
#include <unistd.h>

#include "window_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {
enum class Kind { Quad, Fill, Text, Triangles, Clip, Unclip };

struct Command {
    Kind kind = Kind::Quad;
    int picture = -1, pw = 0, ph = 0; // the picture and the size it is made at
    SDL_Rect src{}, at{};             // upright copy: the part of it, and where it goes 1:1
    SDL_FRect dst{};
    float rotation = 0, pivotX = 0.5f, pivotY = 0.5f;
    int flip = 0;
    SDL_Color color{};
    int texture = -1; // index into the made textures
    std::vector<SDL_Vertex> vertices;
};

struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool opaque = false;
};

struct Source {
    std::string file;
    bool raw = false;
    int w = 0, h = 0;
};

Uint8 Byte(int v) {
    return Uint8(std::clamp(v, 0, 255));
}

bool Opaque(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

std::string Unhex(const std::string& h) {
    std::string s;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        s += char(std::strtol(h.substr(i, 2).c_str(), nullptr, 16));
    return s;
}

SDL_Surface* Decode(const Source& src, std::vector<unsigned char>& keep) {
    if (!src.raw) {
        SDL_Surface* raw = IMG_Load(src.file.c_str());
        if (!raw || raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        return rgba;
    }
    std::ifstream in(src.file, std::ios::binary);
    keep.assign(std::istreambuf_iterator<char>(in), {});
    if (keep.size() < size_t(src.w) * src.h * 4) return nullptr;
    return SDL_CreateRGBSurfaceWithFormatFrom(keep.data(), src.w, src.h, 32, src.w * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

Texture Upload(SDL_Renderer* r, SDL_Surface* s) {
    Texture t{SDL_CreateTextureFromSurface(r, s), s->w, s->h, Opaque(s)};
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return t;
}

// A picture at w x h, scaled once from its decoded pixels.
Texture Scaled(SDL_Renderer* r, SDL_Surface* src, int w, int h) {
    if (w == src->w && h == src->h) return Upload(r, src);
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(src, nullptr, scaled, nullptr);
    Texture t = Upload(r, scaled);
    SDL_FreeSurface(scaled);
    return t;
}

// A text as the game renders it: the glyphs, over a dark outline when it has one. One font per file
// and outline, set to each size (TTF_SetFontSize), as the game keeps them.
Texture RenderText(SDL_Renderer* r, std::map<std::pair<std::string, int>, TTF_Font*>& fonts,
                   const std::string& file, int size, int outline, int wrap, int alignH,
                   const std::string& text, SDL_Color fg) {
    auto font = [&](int o) {
        TTF_Font*& f = fonts[std::make_pair(file, o)];
        if (!f && (f = TTF_OpenFont(file.c_str(), size)) && o > 0) TTF_SetFontOutline(f, o);
        if (f && TTF_SetFontSize(f, size) != 0) return static_cast<TTF_Font*>(nullptr);
        if (f)
            TTF_SetFontWrappedAlign(f, alignH == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                       : alignH == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                     : TTF_WRAPPED_ALIGN_RIGHT);
        return f;
    };
    TTF_Font* inner = font(0);
    if (!inner) return {};
    fg.a = 255;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(inner, text.c_str(), fg, wrap);
    if (!s) return {};
    if (outline > 0) {
        TTF_Font* outer = font(outline);
        SDL_Surface* back =
            outer ? TTF_RenderUTF8_Blended_Wrapped(outer, text.c_str(), SDL_Color{30, 24, 40, 255},
                                                   wrap ? wrap + 2 * outline : 0)
                  : nullptr;
        if (back) {
            SDL_Rect at{outline, outline, s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(s, nullptr, back, &at);
            SDL_FreeSurface(s);
            s = back;
        }
    }
    Texture t{SDL_CreateTextureFromSurface(r, s), s->w, s->h, false};
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return t;
}

void SetClip(SDL_Renderer* r, std::vector<SDL_Rect>& clips) {
    if (clips.empty()) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    SDL_Rect c = clips.back();
    if (c.w <= 0 || c.h <= 0) c = {-2, -2, 1, 1}; // SDL takes an empty clip for none
    SDL_RenderSetClipRect(r, &c);
}

// `covered`: commands[first] covers the screen opaque, so nothing needs clearing.
void DrawAll(SDL_Renderer* r, const std::vector<Command>& commands, size_t first, bool covered,
             const std::vector<Texture>& textures) {
    if (!covered) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    std::vector<SDL_Rect> clips;
    for (size_t i = first; i < commands.size(); ++i) {
        const Command& c = commands[i];
        const bool solid = c.color.a == 255;
        switch (c.kind) {
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(r, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            if (c.vertices.empty()) {
                SDL_RenderFillRectF(r, &c.dst);
            } else {
                SDL_RenderGeometry(r, nullptr, c.vertices.data(), int(c.vertices.size()), nullptr, 0);
            }
            break;
        case Kind::Quad:
        case Kind::Text: {
            if (c.texture < 0) break;
            const Texture& t = textures[size_t(c.texture)];
            SDL_SetTextureColorMod(t.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(t.texture, c.color.a);
            const bool replace = solid && t.opaque && c.rotation == 0;
            SDL_SetTextureBlendMode(t.texture, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (c.rotation == 0 && c.flip == 0) {
                SDL_RenderCopy(r, t.texture, &c.src, &c.at);
            } else {
                SDL_FPoint center{c.pivotX * c.dst.w, c.pivotY * c.dst.h};
                SDL_RenderCopyExF(r, t.texture, &c.src, &c.dst, c.rotation, &center,
                                  SDL_RendererFlip(c.flip));
            }
            break;
        }
        case Kind::Triangles: {
            SDL_Texture* t = c.texture < 0 ? nullptr : textures[size_t(c.texture)].texture;
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(r, t, c.vertices.data(), int(c.vertices.size()), nullptr, 0);
            break;
        }
        case Kind::Clip: {
            SDL_Rect rect{int(std::floor(c.dst.x)), int(std::floor(c.dst.y)), int(std::ceil(c.dst.w)),
                          int(std::ceil(c.dst.h))};
            if (!clips.empty() && !SDL_IntersectRect(&rect, &clips.back(), &rect)) rect.w = rect.h = 0;
            clips.push_back(rect);
            SetClip(r, clips);
            break;
        }
        case Kind::Unclip:
            if (!clips.empty()) clips.pop_back();
            SetClip(r, clips);
            break;
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

SDL_Color ReadColor(std::istream& in) {
    int cr = 0, cg = 0, cb = 0, ca = 0;
    in >> cr >> cg >> cb >> ca;
    return {Byte(cr), Byte(cg), Byte(cb), Byte(ca)};
}
// Seconds of sound in a WAV file, from its header (0 when it is not one).
double WavSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char head[12];
    if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return 0;
    Uint32 byteRate = 0;
    char id[4];
    Uint32 size = 0;
    while (in.read(id, 4) && in.read(reinterpret_cast<char*>(&size), 4)) {
        if (std::memcmp(id, "fmt ", 4) == 0) {
            char fmt[16];
            if (!in.read(fmt, 16)) return 0;
            std::memcpy(&byteRate, fmt + 8, 4);
            in.seekg(size - 16, std::ios::cur);
        } else if (std::memcmp(id, "data", 4) == 0) {
            return byteRate ? double(size) / byteRate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

// The game's check: no sound card and no sound server means the dummy driver.
bool NoSoundHardware() {
    if (std::getenv("SDL_AUDIODRIVER")) return false;
    if (::access("/dev/snd", F_OK) == 0) return false;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && (::access((std::string(runtime) + "/pulse/native").c_str(), F_OK) == 0 ||
                    ::access((std::string(runtime) + "/pipewire-0").c_str(), F_OK) == 0))
        return false;
    return true;
}

// SDL2_mixer loaded only when there are sounds to play, as the game loads it on its first sound: a run
// without sounds carries no more of it than the game's silent runs do.
struct Mixer {
    int (*Init)(int);
    void (*Quit)();
    int (*OpenAudio)(int, Uint16, int, int);
    void (*CloseAudio)();
    int (*AllocateChannels)(int);
    Mix_Music* (*LoadMUS)(const char*);
    int (*PlayMusic)(Mix_Music*, int);
    int (*HaltMusic)();
    void (*FreeMusic)(Mix_Music*);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
    int (*HaltChannel)(int);
    void (*FreeChunk)(Mix_Chunk*);
};

template <class F> bool Find(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return out != nullptr;
}

bool LoadMixer(Mixer& m) {
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    return library && Find(library, "Mix_Init", m.Init) && Find(library, "Mix_Quit", m.Quit) &&
           Find(library, "Mix_OpenAudio", m.OpenAudio) && Find(library, "Mix_CloseAudio", m.CloseAudio) &&
           Find(library, "Mix_AllocateChannels", m.AllocateChannels) &&
           Find(library, "Mix_LoadMUS", m.LoadMUS) && Find(library, "Mix_PlayMusic", m.PlayMusic) &&
           Find(library, "Mix_HaltMusic", m.HaltMusic) && Find(library, "Mix_FreeMusic", m.FreeMusic) &&
           Find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
           Find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
           Find(library, "Mix_HaltChannel", m.HaltChannel) && Find(library, "Mix_FreeChunk", m.FreeChunk);
}

struct Sounds {
    Mixer mix{};
    Mix_Music* music = nullptr;
    std::vector<Mix_Chunk*> chunks;
    bool open = false;
};

// False (with a message) when a sound cannot be played: a renamed asset must not quietly change a row.
bool PlaySounds(const std::vector<std::string>& files, Sounds& s) {
    if (files.empty()) return true;
    if (!LoadMixer(s.mix)) {
        std::fprintf(stderr, "bare_scene: no SDL2_mixer (%s)\n", SDL_GetError());
        return false;
    }
    if (NoSoundHardware()) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || s.mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "bare_scene: no audio (%s)\n", SDL_GetError());
        return false;
    }
    s.open = true;
    s.mix.Init(MIX_INIT_OGG);
    s.mix.AllocateChannels(32);
    for (const std::string& file : files) {
        if (WavSeconds(file) >= 10) {
            if (s.music) continue;
            if (!(s.music = s.mix.LoadMUS(file.c_str()))) {
                std::fprintf(stderr, "bare_scene: cannot load music %s (%s)\n", file.c_str(), SDL_GetError());
                return false;
            }
            s.mix.PlayMusic(s.music, -1);
        } else if (Mix_Chunk* chunk = s.mix.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1)) {
            s.chunks.push_back(chunk);
            s.mix.PlayChannelTimed(-1, chunk, 0, -1);
        } else {
            std::fprintf(stderr, "bare_scene: cannot load sound %s (%s)\n", file.c_str(), SDL_GetError());
            return false;
        }
    }
    return true;
}

void StopSounds(Sounds& s) {
    if (!s.open) return;
    s.mix.HaltMusic();
    s.mix.HaltChannel(-1);
    if (s.music) s.mix.FreeMusic(s.music);
    for (Mix_Chunk* c : s.chunks)
        s.mix.FreeChunk(c);
    s.mix.CloseAudio();
    s.mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The save opened and read as the game's store keeps it: open for the run, every value read. Null
// (with a message) when it cannot be: a missing save must not quietly change a row.
sqlite3* OpenSave(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bare_scene: cannot open the save %s (%s)\n", path.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value, typeof(value) FROM kv ORDER BY key", -1, &all, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "bare_scene: cannot read the save %s (%s)\n", path.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    while (sqlite3_step(all) == SQLITE_ROW) {
    }
    sqlite3_finalize(all);
    return db;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bare_scene DUMP_DIR FRAMES [--window] [--save DB] [--sound FILE...]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int frames = std::max(1, std::atoi(argv[2]));
    bool window = false;
    std::string save;
    std::vector<std::string> sounds;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window") {
            window = true;
        } else if (arg == "--save" && i + 1 < argc) {
            save = argv[++i];
        } else if (arg == "--sound") {
            while (i + 1 < argc && argv[i + 1][0] != '-')
                sounds.push_back(argv[++i]);
        }
    }
    std::ifstream list(dir + "/scene.txt");
    std::string word;
    int width = 0, height = 0;
    if (!(list >> word >> width >> height) || word != "screen") {
        std::fprintf(stderr, "bare_scene: no scene in %s\n", dir.c_str());
        return 1;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* win = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* r = nullptr;
    bool onSurface = false;
    if (window) {
        win = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_SHOWN);
        r = win ? OpenWindowRenderer(win, onSurface) : nullptr;
        if (r) std::fprintf(stderr, "renderer %s\n", onSurface ? "software" : "accelerated");
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    if (!r) {
        std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::map<int, Source> sources;
    std::vector<Command> commands;
    struct TextAsk {
        size_t command;
        int size, outline, wrap, alignH, alignV;
        std::string text, font;
    };
    std::vector<TextAsk> texts;
    std::string line;
    std::getline(list, line);
    while (std::getline(list, line)) {
        std::istringstream in(line);
        in >> word;
        Command c;
        if (word == "file" || word == "raw") {
            int id = 0;
            Source s;
            s.raw = word == "raw";
            in >> id;
            if (s.raw) in >> s.w >> s.h;
            in >> std::ws;
            std::getline(in, s.file);
            sources[id] = s;
            continue;
        }
        if (word == "quad") {
            int flipX = 0, flipY = 0;
            in >> c.picture >> c.pw >> c.ph >> c.src.x >> c.src.y >> c.src.w >> c.src.h >> c.at.x >> c.at.y >>
                c.dst.x >> c.dst.y >> c.dst.w >> c.dst.h >> c.rotation >> c.pivotX >> c.pivotY >> flipX >>
                flipY;
            c.color = ReadColor(in);
            c.at.w = c.src.w;
            c.at.h = c.src.h;
            c.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        } else if (word == "fill") {
            c.kind = Kind::Fill;
            in >> c.dst.x >> c.dst.y >> c.dst.w >> c.dst.h >> c.rotation >> c.pivotX >> c.pivotY;
            c.color = ReadColor(in);
            if (c.rotation != 0) { // a turned rectangle: two triangles
                const float px = c.dst.x + c.pivotX * c.dst.w, py = c.dst.y + c.pivotY * c.dst.h;
                const float a = c.rotation * float(M_PI) / 180, cs = std::cos(a), sn = std::sin(a);
                const float xs[4] = {c.dst.x, c.dst.x + c.dst.w, c.dst.x + c.dst.w, c.dst.x};
                const float ys[4] = {c.dst.y, c.dst.y, c.dst.y + c.dst.h, c.dst.y + c.dst.h};
                for (int k : {0, 1, 2, 0, 2, 3}) {
                    const float dx = xs[k] - px, dy = ys[k] - py;
                    c.vertices.push_back({{px + dx * cs - dy * sn, py + dx * sn + dy * cs}, c.color, {0, 0}});
                }
            }
        } else if (word == "text") {
            TextAsk t{commands.size(), 0, 0, 0, 0, 0, "", ""};
            std::string hex;
            c.kind = Kind::Text;
            in >> t.size >> t.outline >> t.wrap >> t.alignH >> t.alignV >> c.dst.x >> c.dst.y >> c.dst.w >>
                c.dst.h;
            c.color = ReadColor(in);
            in >> hex >> std::ws;
            std::getline(in, t.font);
            t.text = Unhex(hex);
            texts.push_back(t);
        } else if (word == "triangles") {
            int n = 0;
            c.kind = Kind::Triangles;
            in >> c.picture >> n;
            for (int k = 0; k < n; ++k) {
                SDL_Vertex v{};
                in >> v.position.x >> v.position.y;
                v.color = ReadColor(in);
                in >> v.tex_coord.x >> v.tex_coord.y;
                c.vertices.push_back(v);
            }
        } else if (word == "clip") {
            c.kind = Kind::Clip;
            in >> c.dst.x >> c.dst.y >> c.dst.w >> c.dst.h;
        } else if (word == "unclip") {
            c.kind = Kind::Unclip;
        } else {
            continue;
        }
        commands.push_back(c);
    }
    // Each picture decoded once, made at every size it is drawn at, then its decoded pixels freed.
    std::vector<Texture> textures;
    std::map<int, std::map<std::pair<int, int>, int>> sizes; // picture -> (w, h) -> texture
    for (const Command& c : commands)
        if (c.picture >= 0) sizes[c.picture][{c.pw, c.ph}] = -1;
    for (auto& [id, wanted] : sizes) {
        std::vector<unsigned char> keep;
        SDL_Surface* decoded = sources.count(id) ? Decode(sources[id], keep) : nullptr;
        if (!decoded) continue;
        for (auto& [size, index] : wanted) {
            index = int(textures.size());
            const bool own = size.first <= 0 || size.second <= 0; // triangles: the picture as it is
            textures.push_back(
                Scaled(r, decoded, own ? decoded->w : size.first, own ? decoded->h : size.second));
        }
        SDL_FreeSurface(decoded);
    }
    for (Command& c : commands)
        if (c.picture >= 0) c.texture = sizes[c.picture][{c.pw, c.ph}];
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    for (const TextAsk& t : texts) {
        Command& c = commands[t.command];
        Texture made = RenderText(r, fonts, t.font, t.size, t.outline, t.wrap, t.alignH, t.text, c.color);
        if (!made.texture) continue;
        c.texture = int(textures.size());
        textures.push_back(made);
        const float x = t.alignH == 0   ? c.dst.x
                        : t.alignH == 1 ? c.dst.x + (c.dst.w - made.w) / 2
                                        : c.dst.x + c.dst.w - made.w;
        const float y = t.alignV == 0   ? c.dst.y
                        : t.alignV == 1 ? c.dst.y + (c.dst.h - made.h) / 2
                                        : c.dst.y + c.dst.h - made.h;
        c.src = {0, 0, made.w, made.h};
        c.at = {int(std::lround(x)), int(std::lround(y)), made.w, made.h};
        c.color = {255, 255, 255, c.color.a};
    }
    // Nothing under the last opaque upright picture or fill that covers the screen is ever seen.
    size_t first = 0;
    bool covered = false;
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        if (c.kind != Kind::Quad && c.kind != Kind::Fill) break;
        if (c.color.a != 255 || c.rotation != 0) continue;
        const bool opaque = c.kind == Kind::Fill || (c.texture >= 0 && textures[size_t(c.texture)].opaque);
        const SDL_Rect at =
            c.kind == Kind::Fill ? SDL_Rect{int(c.dst.x), int(c.dst.y), int(c.dst.w), int(c.dst.h)} : c.at;
        if (opaque && c.flip == 0 && at.x <= 0 && at.y <= 0 && at.x + at.w >= width &&
            at.y + at.h >= height) {
            first = i;
            covered = true;
        }
    }
    sqlite3* db = save.empty() ? nullptr : OpenSave(save);
    if (!save.empty() && !db) return 1;
    Sounds playing;
    if (!PlaySounds(sounds, playing)) return 1;
    std::vector<double> times;
    const double freq = double(SDL_GetPerformanceFrequency());
    auto present = [&] {
        if (onSurface) {
            SDL_RenderFlush(r);
            SDL_UpdateWindowSurface(win);
        } else {
            SDL_RenderPresent(r);
        }
    };
    DrawAll(r, commands, first, covered, textures); // one untimed frame, as the game's benchmark warms up
    present();
    for (int f = 0; f < frames; ++f) {
        const Uint64 start = SDL_GetPerformanceCounter();
        DrawAll(r, commands, first, covered, textures);
        present();
        if (window) SDL_PumpEvents();
        times.push_back(double(SDL_GetPerformanceCounter() - start) * 1000.0 / freq);
    }
    std::sort(times.begin(), times.end());
    std::printf("%.3f\n", times[times.size() / 2]);
    std::fprintf(stderr, "fastest %.3f\n", times.front());
    if (const char* shot = std::getenv("BARE_SCENE_SHOT"); shot && surface) IMG_SavePNG(surface, shot);
    for (const Texture& t : textures)
        SDL_DestroyTexture(t.texture);
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    SDL_DestroyRenderer(r);
    if (surface) SDL_FreeSurface(surface);
    if (win) SDL_DestroyWindow(win);
    StopSounds(playing);
    if (db) sqlite3_close(db);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
