#include "sdl_drawer.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/assets.h"
#include "engine/bitmap.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "picture_scale.h"

namespace eng {
namespace {
constexpr unsigned long long kEvictAfterFrames = 120; // unused pictures leave the cache after this

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}
bool AllOpaque(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}
// The picture's own pixels seen as a surface (no copy: the drawer keeps the picture alive).
SDL_Surface* WrapImage(const Bitmap& img) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.pixels().data()), img.width(),
                                              img.height(), 32, img.width() * 4, SDL_PIXELFORMAT_RGBA32);
}
void SetTint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}
template <class Map, class Pred> void EvictIf(Map& map, Pred drop) {
    for (auto it = map.begin(); it != map.end();) {
        if (drop(it->second)) {
            SDL_DestroyTexture(it->second.texture);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}
template <class Map> void EvictOld(Map& map, unsigned long long frame) {
    EvictIf(map, [frame](const auto& p) { return frame - p.lastUsed > kEvictAfterFrames; });
}
} // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlDrawer::~SdlDrawer() {
    for (auto& [k, p] : pictures_)
        SDL_DestroyTexture(p.texture);
    for (auto& [k, p] : panels_)
        SDL_DestroyTexture(p.texture);
    for (auto& [k, p] : texts_)
        SDL_DestroyTexture(p.texture);
    for (auto& [k, s] : sources_)
        SDL_FreeSurface(s.surface);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

int SdlDrawer::textureCount() const {
    return static_cast<int>(pictures_.size() + panels_.size() + texts_.size());
}

void SdlDrawer::Draw(const DrawList& list, Color clear) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clips_.clear();
    // Whatever lies under the last opaque full-target picture among the leading quads is never seen:
    // neither the clear nor those quads are drawn.
    const auto& commands = list.commands();
    std::size_t first = 0;
    for (std::size_t i = 0; i < commands.size() && commands[i].kind == DrawCommand::Kind::Quad; ++i)
        if (CoversTarget(commands[i])) first = i + 1;
    if (first == 0) {
        SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
        SDL_RenderClear(renderer_);
    } else {
        --first; // the covering quad itself is drawn
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        switch (c.kind) {
        case DrawCommand::Kind::Quad:
            DrawQuad(c);
            break;
        case DrawCommand::Kind::Triangles:
            DrawTriangles(c);
            break;
        case DrawCommand::Kind::RoundedRect:
            DrawRoundedRect(c);
            break;
        case DrawCommand::Kind::Text:
            DrawText(c);
            break;
        case DrawCommand::Kind::PushClip:
            PushClip(c.dst);
            break;
        case DrawCommand::Kind::PopClip:
            PopClip();
            break;
        }
    }
    if (!clips_.empty()) Log::Warning("render", "a clip was pushed and never popped this frame");
    SDL_RenderSetClipRect(renderer_, nullptr);
    DropLeftovers();
    if (frame_ % 60 == 0) {
        EvictOld(pictures_, frame_);
        EvictOld(panels_, frame_);
        EvictOld(texts_, frame_);
    }
}

SDL_Surface* SdlDrawer::LoadSource(const std::string& name, int w, int h, unsigned& version) {
    auto generated = Sprites::FindGenerated(name);
    const unsigned want = generated ? generated->version : 0;
    version = want;
    if (auto it = sources_.find(name); it != sources_.end() && it->second.version != want) {
        // A generated picture was replaced: drop the old one and its scaled copies.
        SDL_FreeSurface(it->second.surface);
        sources_.erase(it);
        for (auto p = pictures_.begin(); p != pictures_.end();)
            if (std::get<0>(p->first) == name) {
                SDL_DestroyTexture(p->second.texture);
                p = pictures_.erase(p);
            } else {
                ++p;
            }
    }
    std::string key = name, file;
    if (!generated) {
        if (missingReported_.count(name)) return nullptr;
        file = Assets::Resolve(name, {".png", ".jpg", ""});
        // A smaller copy baked at build time, when the picture is drawn that small.
        if (!file.empty()) key = file = Sprites::BakedCopyFor(file, w, h);
    }
    if (auto it = sources_.find(key); it != sources_.end()) {
        it->second.lastUsed = frame_;
        return it->second.surface;
    }
    Source source;
    source.version = want;
    source.lastUsed = frame_;
    if (generated) {
        source.image = Sprites::ImageOf(*generated);
        source.surface = source.image ? WrapImage(*source.image) : nullptr;
    } else if (!file.empty()) {
        SDL_Surface* raw = IMG_Load(file.c_str());
        if (raw && raw->format->format == SDL_PIXELFORMAT_RGBA32) {
            source.surface = raw;
        } else if (raw) {
            source.surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    if (!source.surface) {
        if (!missingReported_.count(name))
            Log::Error("render", "cannot draw missing picture \"" + name + "\"");
        missingReported_.insert(name);
        return nullptr;
    }
    sources_[key] = source;
    return source.surface;
}

void SdlDrawer::DropLeftovers() {
    // Decoded pixels are only needed while pictures are being made from them (an animated size asks
    // every frame); the pictures themselves stay cached.
    for (auto it = sources_.begin(); it != sources_.end();)
        if (frame_ - it->second.lastUsed > 1) {
            SDL_FreeSurface(it->second.surface);
            it = sources_.erase(it);
        } else {
            ++it;
        }
    EvictIf(pictures_,
            [this](const Picture& p) { return p.lastUsed + 1 == frame_ && p.firstUsed == p.lastUsed; });
    EvictIf(panels_,
            [this](const Picture& p) { return p.lastUsed + 1 == frame_ && p.firstUsed == p.lastUsed; });
    EvictIf(texts_,
            [this](const Picture& p) { return p.lastUsed + 1 == frame_ && p.firstUsed == p.lastUsed; });
}

SdlDrawer::Picture* SdlDrawer::PictureAt(const std::string& name, int w, int h) {
    if (w > 0 && h > 0) {
        auto it = pictures_.find(std::make_tuple(name, w, h));
        auto generated = it == pictures_.end() ? nullptr : Sprites::FindGenerated(name);
        if (it != pictures_.end() && it->second.version == (generated ? generated->version : 0)) {
            it->second.Touch(frame_);
            return &it->second;
        }
    }
    unsigned version = 0;
    SDL_Surface* src = LoadSource(name, w, h, version);
    if (!src) return nullptr;
    if (w <= 0 || h <= 0) {
        w = src->w;
        h = src->h;
    }
    auto key = std::make_tuple(name, w, h);
    auto it = pictures_.find(key);
    if (it == pictures_.end() || it->second.version != version) {
        if (it != pictures_.end()) {
            SDL_DestroyTexture(it->second.texture);
            pictures_.erase(it);
        }
        SDL_Surface* scaled = (w == src->w && h == src->h) ? src : ScalePicture(src, w, h);
        Picture p;
        p.opaque = AllOpaque(scaled);
        p.texture = scaled ? SDL_CreateTextureFromSurface(renderer_, scaled) : nullptr;
        if (scaled && scaled != src) SDL_FreeSurface(scaled);
        if (!p.texture) return nullptr;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        p.w = w;
        p.h = h;
        p.version = version;
        it = pictures_.emplace(key, p).first;
    }
    it->second.Touch(frame_);
    return &it->second;
}

bool SdlDrawer::CoversTarget(const DrawCommand& c) {
    if (c.kind != DrawCommand::Kind::Quad || c.rotation != 0 || Byte(c.color.a) != 255) return false;
    int w = 0, h = 0;
    float sx = 1, sy = 1;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (w != 0 || h != 0 || sx != 1 || sy != 1 || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
        return false;
    if (c.texture.empty())
        return c.dst.x <= 0 && c.dst.y <= 0 && c.dst.x + c.dst.w >= w && c.dst.y + c.dst.h >= h;
    if (c.uv.x != 0 || c.uv.y != 0 || c.uv.w != 1 || c.uv.h != 1) return false;
    const int pw = static_cast<int>(std::lround(c.dst.w)), ph = static_cast<int>(std::lround(c.dst.h));
    const int x = static_cast<int>(std::lround(c.dst.x)), y = static_cast<int>(std::lround(c.dst.y));
    if (x > 0 || y > 0 || x + pw < w || y + ph < h) return false;
    Picture* p = PictureAt(c.texture, std::max(pw, 1), std::max(ph, 1));
    return p && p->opaque;
}

void SdlDrawer::DrawQuad(const DrawCommand& c) {
    if (c.dst.w <= 0 || c.dst.h <= 0 || c.color.a <= 0) return;
    const bool solid = Byte(c.color.a) == 255; // full alpha: blending would give the same pixels
    if (c.texture.empty()) {
        SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
        if (c.rotation == 0) {
            SDL_FRect r{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
            if (solid) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(renderer_, &r);
            if (solid) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
        // A turned plain rectangle: two triangles.
        Vec2 pivot{c.dst.x + c.pivot.x * c.dst.w, c.dst.y + c.pivot.y * c.dst.h};
        Vec2 corners[4] = {{c.dst.x, c.dst.y},
                           {c.dst.x + c.dst.w, c.dst.y},
                           {c.dst.x + c.dst.w, c.dst.y + c.dst.h},
                           {c.dst.x, c.dst.y + c.dst.h}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 p = pivot + Mathf::Rotate(corners[i] - pivot, c.rotation);
            v[i] = {{p.x, p.y}, ToSdl(c.color), {0, 0}};
        }
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
        return;
    }
    float uw = std::max(c.uv.w, 1e-4f), uh = std::max(c.uv.h, 1e-4f);
    // The whole picture at the size that makes its uv part exactly dst, so the copy is 1:1.
    int pw = static_cast<int>(std::lround(c.dst.w / uw)), ph = static_cast<int>(std::lround(c.dst.h / uh));
    Picture* p = PictureAt(c.texture, std::max(pw, 1), std::max(ph, 1));
    if (!p) return;
    SDL_Rect src{static_cast<int>(std::lround(c.uv.x * p->w)), static_cast<int>(std::lround(c.uv.y * p->h)),
                 static_cast<int>(std::lround(uw * p->w)), static_cast<int>(std::lround(uh * p->h))};
    SetTint(p->texture, c.color);
    // A turned picture leaves transparent corners, so only an upright one may skip blending.
    const bool replace = solid && p->opaque && c.rotation == 0;
    SDL_SetTextureBlendMode(p->texture, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (c.rotation == 0 && flip == 0) {
        SDL_Rect dst{static_cast<int>(std::lround(c.dst.x)), static_cast<int>(std::lround(c.dst.y)), src.w,
                     src.h};
        SDL_RenderCopy(renderer_, p->texture, &src, &dst);
        return;
    }
    SDL_FRect dst{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
    SDL_FPoint center{c.pivot.x * c.dst.w, c.pivot.y * c.dst.h};
    SDL_RenderCopyExF(renderer_, p->texture, &src, &dst, c.rotation, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlDrawer::DrawTriangles(const DrawCommand& c) {
    if (c.vertices.size() < 3) return;
    SDL_Texture* texture = nullptr;
    if (!c.texture.empty()) {
        Picture* p = PictureAt(c.texture, 0, 0);
        if (!p) return;
        texture = p->texture;
        SetTint(texture, Color::White());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND); // vertex colours may be translucent
    }
    std::vector<SDL_Vertex> v;
    v.reserve(c.vertices.size());
    for (const Vertex& in : c.vertices) {
        Color k{in.color.r * c.color.r, in.color.g * c.color.g, in.color.b * c.color.b,
                in.color.a * c.color.a};
        v.push_back({{in.position.x, in.position.y}, ToSdl(k), {in.uv.x, in.uv.y}});
    }
    int n = static_cast<int>(v.size() / 3 * 3);
    SDL_RenderGeometry(renderer_, texture, v.data(), n, nullptr, 0);
}

void SdlDrawer::DrawRoundedRect(const DrawCommand& c) {
    int w = static_cast<int>(std::lround(c.dst.w)), h = static_cast<int>(std::lround(c.dst.h));
    if (w <= 0 || h <= 0) return;
    bool shadow = c.shadowBlur > 0 && c.shadowColor.a > 0;
    bool outline = c.outlineWidth > 0 && c.outlineColor.a > 0;
    // Bake colours relative to the strongest alpha and fade with the alpha mod, so fading panels
    // reuse one picture.
    float fade = std::max({c.color.a, outline ? c.outlineColor.a : 0.0f, shadow ? c.shadowColor.a : 0.0f});
    if (fade <= 0) return;
    auto rel = [fade](Color k) { return Color{k.r, k.g, k.b, k.a / fade}; };
    RoundedRectStyle s;
    s.width = w;
    s.height = h;
    s.radius = c.radius;
    s.fill = rel(c.color);
    if (outline) {
        s.outlineWidth = c.outlineWidth;
        s.outlineColor = rel(c.outlineColor);
    }
    if (shadow) {
        s.shadowBlur = c.shadowBlur;
        s.shadowOffset = c.shadowOffset;
        s.shadowColor = rel(c.shadowColor);
    }
    char key[320];
    std::snprintf(key, sizeof key,
                  "%dx%d r%.1f f%02x%02x%02x%02x o%.1f %02x%02x%02x%02x s%.1f %.1f,%.1f %02x%02x%02x%02x", w,
                  h, s.radius, Byte(s.fill.r), Byte(s.fill.g), Byte(s.fill.b), Byte(s.fill.a), s.outlineWidth,
                  Byte(s.outlineColor.r), Byte(s.outlineColor.g), Byte(s.outlineColor.b),
                  Byte(s.outlineColor.a), s.shadowBlur, s.shadowOffset.x, s.shadowOffset.y,
                  Byte(s.shadowColor.r), Byte(s.shadowColor.g), Byte(s.shadowColor.b), Byte(s.shadowColor.a));
    auto it = panels_.find(key);
    if (it == panels_.end()) {
        Bitmap img = Bitmap::RoundedRect(s);
        SDL_Surface* surface = WrapImage(img);
        Picture p;
        p.texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
        SDL_FreeSurface(surface);
        if (!p.texture) return;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        p.w = img.width();
        p.h = img.height();
        it = panels_.emplace(key, p).first;
    }
    Picture& p = it->second;
    p.Touch(frame_);
    SDL_SetTextureAlphaMod(p.texture, Byte(fade));
    // The picture has the shadow's margin on each side.
    int mx = (p.w - w) / 2, my = (p.h - h) / 2;
    SDL_Rect dst{static_cast<int>(std::lround(c.dst.x)) - mx, static_cast<int>(std::lround(c.dst.y)) - my,
                 p.w, p.h};
    SDL_RenderCopy(renderer_, p.texture, nullptr, &dst);
}

void SdlDrawer::PushClip(const Rect& r) {
    SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    if (!clips_.empty()) {
        SDL_Rect inter;
        if (!SDL_IntersectRect(&rect, &clips_.back(), &inter)) inter = {rect.x, rect.y, 0, 0};
        rect = inter;
    }
    clips_.push_back(rect);
    if (rect.w <= 0 || rect.h <= 0) {
        // SDL treats an empty clip as "no clip"; clip to a single pixel off the surface instead.
        SDL_Rect none{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &none);
    } else {
        SDL_RenderSetClipRect(renderer_, &rect);
    }
}

void SdlDrawer::PopClip() {
    if (clips_.empty()) {
        Log::Warning("render", "PopClip without PushClip");
        return;
    }
    clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

} // namespace eng
