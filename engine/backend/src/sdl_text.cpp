// Text drawing of the SDL drawer: fonts by (file, size, outline), rendered lines cached as textures.
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>

#include "engine/assets.h"
#include "engine/log.h"
#include "sdl_drawer.h"

namespace eng {
namespace {
bool IsFile(const std::string& p) {
    struct stat st;
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
// A rounded system font for machines where the generated assets are missing.
std::string SystemFallbackFont() {
    const char* candidates[] = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                                "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf"};
    for (const char* c : candidates)
        if (IsFile(c)) return c;
    if (FILE* pipe = ::popen("fc-match -f '%{file}' 'Quicksand:bold' 2>/dev/null", "r")) {
        char buf[512] = {0};
        std::size_t n = std::fread(buf, 1, sizeof buf - 1, pipe);
        ::pclose(pipe);
        std::string file(buf, n);
        if (IsFile(file)) return file;
    }
    return "";
}
} // namespace

std::string SdlDrawer::FontFile(const std::string& path) {
    static std::map<std::string, std::string> resolved;
    auto it = resolved.find(path);
    if (it != resolved.end()) return it->second;
    std::string asset = path.empty() ? "Font/Quicksand-Bold" : path;
    std::string file = IsFile(asset) ? asset : Assets::Resolve(asset, {".ttf", ".otf", ""});
    if (file.empty()) {
        file = SystemFallbackFont();
        Log::Warning("render",
                     "font \"" + asset + "\" not found; using " + (file.empty() ? "nothing" : file));
    }
    resolved[path] = file;
    return file;
}

TTF_Font* SdlDrawer::FontFor(const std::string& path, int size, int outline) {
    std::string file = FontFile(path);
    if (file.empty()) return nullptr;
    // One open font per file and outline, set to each size as it is asked for (the same glyphs as a
    // font opened at that size): a font per size held a face, its glyph cache and its shaping tables
    // each, fifty of them once the menu's buttons had grown in.
    auto [it, fresh] = fonts_.try_emplace(std::make_pair(file, outline));
    OpenFont& f = it->second;
    if (fresh) {
        f.font = TTF_OpenFont(file.c_str(), size);
        f.size = size;
        if (!f.font) {
            Log::Error("render", "cannot open font " + file + ": " + TTF_GetError());
        } else if (outline > 0) {
            TTF_SetFontOutline(f.font, outline);
        }
    } else if (f.font && f.size != size) {
        if (TTF_SetFontSize(f.font, size) != 0) {
            Log::Error("render", "cannot set font " + file + " to size " + std::to_string(size) + ": " +
                                     TTF_GetError());
            return nullptr;
        }
        f.size = size;
    }
    return f.font;
}

void SdlDrawer::DrawText(const DrawCommand& c) {
    SDL_Rect dst;
    Picture* p = TextPicture(c, dst);
    if (!p) return;
    p->Touch(frame_);
    SDL_SetTextureAlphaMod(p->texture, static_cast<Uint8>(std::clamp(c.color.a, 0.0f, 1.0f) * 255 + 0.5f));
    SDL_RenderCopy(renderer_, p->texture, nullptr, &dst);
}

namespace {
// What a text's picture is made of, in whole pixels: the same for drawing and for measuring.
struct TextShape {
    int size, outline, wrap;
    float scale;
};
TextShape ShapeOf(const DrawCommand& c) {
    const float scale = c.textScale > 0 && c.textScale < 1 ? c.textScale : 1.0f;
    return {std::max(1, static_cast<int>(std::lround(c.fontSize))),
            c.outlineText > 0 ? std::max(1, static_cast<int>(std::lround(c.outlineText))) : 0,
            c.wrap ? std::max(1, static_cast<int>(std::lround(c.dst.w / scale))) : 0, scale};
}
} // namespace

Vec2 SdlDrawer::MeasureText(const DrawCommand& c) {
    const TextShape t = ShapeOf(c);
    char head[64];
    std::snprintf(head, sizeof head, "|%d|%d|%d|", t.size, t.wrap, t.outline);
    const std::string key = c.font + head + c.text;
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    // The picture's size is the outlined glyphs' when there is an outline (the glyphs sit inside it).
    TTF_Font* font = FontFor(c.font, t.size, t.outline);
    if (!font) return {};
    int w = 0, h = 0;
    if (t.wrap == 0 && c.text.find('\n') == std::string::npos) {
        if (TTF_SizeUTF8(font, c.text.c_str(), &w, &h) != 0) return {};
    } else {
        // SDL_ttf measures wrapped lines only by laying them out: a one-bit copy is the cheapest.
        SDL_Surface* s =
            TTF_RenderUTF8_Solid_Wrapped(font, c.text.c_str(), SDL_Color{255, 255, 255, 255},
                                         t.wrap > 0 && t.outline > 0 ? t.wrap + 2 * t.outline : t.wrap);
        if (!s) return {};
        w = s->w;
        h = s->h;
        SDL_FreeSurface(s);
    }
    if (measured_.size() > 8192) measured_.clear(); // a long run's passing texts (a countdown)
    const Vec2 size{static_cast<float>(w), static_cast<float>(h)};
    measured_.emplace(key, size);
    return size;
}

SdlDrawer::Picture* SdlDrawer::TextPicture(const DrawCommand& c, SDL_Rect& dst) {
    if (c.text.empty() || c.color.a <= 0) return nullptr;
    const TextShape shape = ShapeOf(c);
    const int size = shape.size, outline = shape.outline, wrap = shape.wrap;
    const float scale = shape.scale;
    char head[160];
    std::snprintf(head, sizeof head, "|%d|%02x%02x%02x|%d|%d|%d|", size,
                  static_cast<int>(c.color.r * 255 + 0.5f), static_cast<int>(c.color.g * 255 + 0.5f),
                  static_cast<int>(c.color.b * 255 + 0.5f), wrap, outline, static_cast<int>(c.alignH));
    std::string key = c.font + head + c.text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = FontFor(c.font, size, 0);
        if (!font) return nullptr;
        int align = c.alignH == TextAlignH::Left     ? TTF_WRAPPED_ALIGN_LEFT
                    : c.alignH == TextAlignH::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                     : TTF_WRAPPED_ALIGN_RIGHT;
        TTF_SetFontWrappedAlign(font, align);
        SDL_Color fg{static_cast<Uint8>(c.color.r * 255 + 0.5f), static_cast<Uint8>(c.color.g * 255 + 0.5f),
                     static_cast<Uint8>(c.color.b * 255 + 0.5f), 255};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended_Wrapped(font, c.text.c_str(), fg, wrap);
        if (!glyphs) return nullptr;
        SDL_Surface* surface = glyphs;
        if (outline > 0) {
            // The dark outline behind, the glyphs on top, both on one surface.
            TTF_Font* outer = FontFor(c.font, size, outline);
            if (outer) TTF_SetFontWrappedAlign(outer, align);
            SDL_Surface* back =
                outer ? TTF_RenderUTF8_Blended_Wrapped(outer, c.text.c_str(), SDL_Color{30, 24, 40, 255},
                                                       wrap ? wrap + 2 * outline : 0)
                      : nullptr;
            if (back) {
                SDL_Rect at{outline, outline, glyphs->w, glyphs->h};
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(glyphs, nullptr, back, &at);
                SDL_FreeSurface(glyphs);
                surface = back;
            }
        }
        Picture p;
        p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        p.w = surface->w;
        p.h = surface->h;
        SDL_FreeSurface(surface);
        if (!p.texture) return nullptr;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        p.Touch(frame_);
        it = texts_.emplace(key, p).first;
    }
    Picture& p = it->second;
    const float w = p.w * scale, h = p.h * scale;
    float x = c.alignH == TextAlignH::Left     ? c.dst.x
              : c.alignH == TextAlignH::Center ? c.dst.x + (c.dst.w - w) / 2
                                               : c.dst.x + c.dst.w - w;
    float y = c.alignV == TextAlignV::Top      ? c.dst.y
              : c.alignV == TextAlignV::Middle ? c.dst.y + (c.dst.h - h) / 2
                                               : c.dst.y + c.dst.h - h;
    dst = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
           static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    return &p;
}

} // namespace eng
