/*
 * Draws a DrawList through an SDL_Renderer and keeps the textures it makes for pictures, rounded
 * panels and texts from one frame to the next. Draw repaints everything; DrawKept repaints given
 * areas, on a target that keeps its pixels or in a texture copied to the target afterwards. Both
 * go through DrawCommands, which runs the list once per area, and then EndFrame, which drops what
 * is no longer used. PictureAt feeds the drawing of textured commands: it looks in the cache, then
 * scales straight from the file, then works from a fully decoded source. Cache ages are counted in
 * frame_, so it has to advance before a frame's first command.
 */
#include "sdl_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/assets.h"
#include "engine/bitmap.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/ui/text_fit.h"
#include "frame_compare.h"
#include "picture_scale.h"
#include "png_file.h"

namespace eng {
namespace {
constexpr unsigned long long kEvictAfterFrames = 120; // unused pictures leave the cache after this
// DrawKept counts calls in a row that bring areas: 299 of them are drawn in parts, the 300th is
// drawn whole and the count starts again.
constexpr int kWholeFrameEvery = 300; // kept frames drawn in parts at most this often in a row

// Out-of-range values are clamped before the cast, which could not hold them. Anything that rounds
// to 255 counts as full: an alpha of 0.999 gives 254.7, so 255, and the callers that test for 255
// treat it as solid.
Uint8 Byte(float v) {
    return static_cast<Uint8>(RoundToInt(std::clamp(v, 0.0f, 1.0f) * 255));
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}
// False is the cautious answer, given also for a null surface or another pixel format: the picture
// is then merely blended. RGBA32 means the bytes lie in the order R, G, B, A on any machine, so
// alpha is the fourth byte of each pixel.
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
    // Freeing this surface leaves the pixels alone, as SDL does not own them, so the Bitmap must
    // outlive it. Rows are taken as tightly packed, four bytes a pixel.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.pixels().data()), img.width(),
                                              img.height(), 32, img.width() * 4, SDL_PIXELFORMAT_RGBA32);
}
// The modulation stays on the texture after the draw. Cached textures are shared by commands of
// different colours, so it is set again before each copy that depends on it.
void SetTint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}
// The entries hold plain texture pointers, so the texture is destroyed by hand before its entry
// goes. Erasing also invalidates pointers to the entry, which is why this runs at the end of a
// frame and not between commands.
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
// An entry last used in frame 100 survives a check in frame 220 (a difference of 120) and goes at
// one in frame 221 or later.
template <class Map> void EvictOld(Map& map, unsigned long long frame) {
    EvictIf(map, [frame](const auto& p) { return frame - p.lastUsed > kEvictAfterFrames; });
}
} // namespace

// The renderer is borrowed, not owned, and has to outlive the drawer, whose textures belong to it.
// The measuring function holds this, so the destructor must withdraw it. If the renderer's details
// cannot be read, gpu_ is false and pictures are scaled on the CPU.
SdlDrawer::SdlDrawer(SDL_Renderer* renderer, Uint32 keptFormat, bool targetLasts)
    : renderer_(renderer), keptFormat_(keptFormat), targetLasts_(targetLasts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    gpu_ = SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
    TextFit::SetMeasure(this, [this](const DrawCommand& c) { return MeasureText(c); });
}

// True when neither side shrinks and at least one grows: 100x50 drawn at 200x50 qualifies, at
// 200x40 or at 100x50 it does not. Such a picture is kept at its own size in the texture, which
// takes less memory than an enlarged copy.
bool SdlDrawer::GpuMagnifies(int ownW, int ownH, int w, int h) const {
    return gpu_ && w >= ownW && h >= ownH && (w > ownW || h > ownH);
}

SdlDrawer::~SdlDrawer() {
    // Withdrawn first, so that no text is measured through a drawer whose fonts are being closed.
    TextFit::DropMeasure(this);
    if (kept_) SDL_DestroyTexture(kept_);
    for (auto& [k, p] : pictures_)
        SDL_DestroyTexture(p.texture);
    for (auto& [k, p] : panels_)
        SDL_DestroyTexture(p.texture);
    for (auto& [k, p] : texts_)
        SDL_DestroyTexture(p.texture);
    for (auto& [k, s] : sources_)
        SDL_FreeSurface(s.surface);
    for (auto& [k, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
}

// Counts the cached pictures, panels and texts; the kept frame and the decoded surfaces are left
// out.
int SdlDrawer::textureCount() const {
    return static_cast<int>(pictures_.size() + panels_.size() + texts_.size());
}

void SdlDrawer::Draw(const DrawList& list, Color clear) {
    ++frame_;
    drawnAreas_.clear();
    DrawCommands(list, clear, nullptr);
    EndFrame(true);
    // From here on a target that keeps its pixels holds a complete frame, so DrawKept may repaint
    // parts of it.
    targetFilled_ = true;
}

void SdlDrawer::DrawKept(const DrawList& list, Color clear, const std::vector<SDL_Rect>* areas) {
    // Now and then the whole list: only a whole frame knows which pictures are still shown, so only it
    // evicts; a screen where something always moves (a countdown beside the idle hand) kept them all.
    if (areas && ++partialRun_ >= kWholeFrameEvery) areas = nullptr;
    // A null areas means the whole list. An empty vector is different: no command is drawn, but
    // the frame still counts and the kept texture is still copied out.
    if (!areas) partialRun_ = 0;
    if (targetLasts_) {
        // Parts make sense only over a complete earlier frame, so the first call on a lasting
        // target draws everything.
        if (!areas || !targetFilled_) return Draw(list, clear);
        ++frame_;
        drawnAreas_ = *areas;
        for (const SDL_Rect& area : *areas)
            DrawCommands(list, clear, &area);
        EndFrame(false);
        return;
    }
    drawnAreas_.clear();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // After a resize the old texture no longer matches the output pixel for pixel, so it is thrown
    // away and filled anew below.
    if (kept_ && (w != keptW_ || h != keptH_)) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
    if (!kept_) {
        kept_ = SDL_CreateTexture(renderer_, keptFormat_, SDL_TEXTUREACCESS_TARGET, w, h);
        keptW_ = w;
        keptH_ = h;
        areas = nullptr; // a new texture holds nothing yet
        // Copied 1:1: nearest gives the same pixels as linear filtering at a fraction of the cost.
        if (kept_) SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    }
    if (!kept_ || SDL_SetRenderTarget(renderer_, kept_) != 0) {
        Draw(list, clear); // no render targets here: draw it all, straight
        return;
    }
    ++frame_;
    if (areas) {
        for (const SDL_Rect& area : *areas)
            DrawCommands(list, clear, &area);
    } else {
        DrawCommands(list, clear, nullptr);
    }
    // areas may have been set to null above, so this reports what was really drawn and not what
    // the caller asked for.
    EndFrame(!areas);
    // Back to the window, with no clip left over, or the copy could be cut short. The whole kept
    // frame is copied each time because a window's back buffer need not hold its contents after
    // being presented; without blending, its pixels replace whatever is there.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
}

// Runs the list once, limited to area when one is given. area_ is set before the first ApplyClip,
// because every clip applied during the run is cut down to it; it is cleared again at the end.
void SdlDrawer::DrawCommands(const DrawList& list, Color clear, const SDL_Rect* area) {
    area_ = area;
    clips_.clear();
    ApplyClip(nullptr);
    // Whatever lies under the last opaque full-target picture among the leading quads is never seen:
    // neither the clear nor those quads are drawn.
    const auto& commands = list.commands();
    // first is one past the last covering quad, so 0 can mean that none was found. With covering
    // quads at 1 and 3 it ends as 4, and the step back below starts the drawing at 3. The search
    // ends at the first command that is not a quad, so no clip can be in force for the quads it
    // looks at.
    std::size_t first = 0;
    for (std::size_t i = 0; i < commands.size() && commands[i].kind == DrawCommand::Kind::Quad; ++i)
        if (CoversTarget(commands[i])) first = i + 1;
    if (first == 0) {
        SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
        if (area) { // a clear ignores the clip
            // Blending is off so that a translucent clear colour replaces the old pixels, as
            // SDL_RenderClear would do, and does not mix with the previous frame.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, area);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        } else {
            SDL_RenderClear(renderer_);
        }
    } else {
        --first; // the covering quad itself is drawn
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        // Clip commands are run even when an area is given. Skipping one would unbalance the stack
        // and change the clip of the commands after it.
        const bool clip = c.kind == DrawCommand::Kind::PushClip || c.kind == DrawCommand::Kind::PopClip;
        if (area && !clip) {
            SDL_Rect b = Bounds(c);
            if (!SDL_HasIntersection(&b, area)) continue; // outside the part drawn again
        }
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
    area_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Closes a frame, after its last DrawCommands. Decoded sources and pictures of a passing size are
// looked at each time, the long-unused textures only in whole frames at least 60 frames apart.
void SdlDrawer::EndFrame(bool whole) {
    DropLeftovers(whole);
    // Only after a whole list, where every picture still drawn has just been used: a partial frame
    // skips most commands and would drop the pictures of everything at rest.
    if (whole && frame_ - lastEviction_ >= 60) {
        lastEviction_ = frame_;
        EvictOld(pictures_, frame_);
        EvictOld(panels_, frame_);
        EvictOld(texts_, frame_);
    }
}

// Gives the pixels a command may touch, as an empty rectangle when it draws nothing. It may be too
// large but never too small: DrawCommands skips by it and ChangedAreas repaints by it, so a
// rectangle that is too tight would leave stale pixels. Clips are not taken into account.
SDL_Rect SdlDrawer::Bounds(const DrawCommand& c) {
    const SDL_Rect none{0, 0, 0, 0};
    float x0 = c.dst.x, y0 = c.dst.y, x1 = c.dst.x + c.dst.w, y1 = c.dst.y + c.dst.h;
    switch (c.kind) {
    case DrawCommand::Kind::Quad:
        if (c.dst.w <= 0 || c.dst.h <= 0 || c.color.a <= 0) return none;
        if (c.rotation != 0) {
            // The pivot is a fraction of the rectangle: 0.5, 0.5 turns it about its centre. The
            // box around the four turned corners holds the whole quad.
            const Vec2 pivot{c.dst.x + c.pivot.x * c.dst.w, c.dst.y + c.pivot.y * c.dst.h};
            const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            x0 = y0 = 1e30f;
            x1 = y1 = -1e30f;
            for (const Vec2& k : corners) {
                const Vec2 p = pivot + Mathf::Rotate(k - pivot, c.rotation);
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
        }
        break;
    case DrawCommand::Kind::Triangles:
        if (c.vertices.size() < 3) return none;
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (const Vertex& v : c.vertices) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        break;
    case DrawCommand::Kind::RoundedRect: {
        // The picture carries the shadow's margin on each side.
        const float mx = c.shadowBlur + std::fabs(c.shadowOffset.x) + 1;
        // The margin is the same on both sides, whichever way the shadow falls: a blur of 8 and an
        // offset of -3 give 12 above and 12 below.
        const float my = c.shadowBlur + std::fabs(c.shadowOffset.y) + 1;
        x0 -= mx;
        x1 += mx;
        y0 -= my;
        y1 += my;
        break;
    }
    case DrawCommand::Kind::Text: {
        SDL_Rect dst;
        if (!TextPicture(c, dst)) return none;
        x0 = static_cast<float>(dst.x);
        y0 = static_cast<float>(dst.y);
        x1 = static_cast<float>(dst.x + dst.w);
        y1 = static_cast<float>(dst.y + dst.h);
        break;
    }
    case DrawCommand::Kind::PushClip:
    case DrawCommand::Kind::PopClip:
        return none;
    }
    // A pixel of margin for rounding and filtering.
    const int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    // Edges from 10.2 to 20.5 become 9 and 22, a width of 13.
    const int r = static_cast<int>(std::ceil(x1)) + 1, b = static_cast<int>(std::ceil(y1)) + 1;
    if (r <= l || b <= t) return none;
    return {l, t, r - l, b - t};
}

namespace {
constexpr std::size_t kMaxAreas = 4; // beyond this, one area around them all

// Adds r to the areas, joining it with any it overlaps.
void AddArea(std::vector<SDL_Rect>& areas, SDL_Rect r) {
    // Each join removes an area and makes r larger, so the search starts over but is sure to end.
    // The areas left do not overlap r, and so no pixel is repainted for two areas in one frame.
    for (std::size_t i = 0; i < areas.size();) {
        if (SDL_HasIntersection(&areas[i], &r)) {
            SDL_UnionRect(&areas[i], &r, &r);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0; // the larger area may now overlap one already passed
        } else {
            ++i;
        }
    }
    areas.push_back(r);
    if (areas.size() > kMaxAreas) {
        // A fifth separate area folds all five into one box. Every area costs a run through the
        // whole list, so many small ones could cost more than one large one.
        for (std::size_t i = 1; i < areas.size(); ++i)
            SDL_UnionRect(&areas[0], &areas[i], &areas[0]);
        areas.resize(1);
    }
}
} // namespace

// Fills areas with the parts of the target that differ between two lists. False means that parts
// will not do and the whole frame must be drawn; areas may then be half filled and is not to be
// used. The prefix and suffix of range must fit in both lists without overlapping, since the
// unsigned subtractions below would wrap around.
bool SdlDrawer::ChangedAreas(const DrawList& before, const DrawList& after, const ChangedRange& range,
                             std::vector<SDL_Rect>& areas) {
    areas.clear();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect target{0, 0, w, h};
    auto add = [&](const DrawCommand& c) {
        // A clip pushed or popped elsewhere changes what every later command shows.
        if (c.kind == DrawCommand::Kind::PushClip || c.kind == DrawCommand::Kind::PopClip) return false;
        SDL_Rect b = Bounds(c);
        // A command wholly off the target adds no area but still counts as handled. The rest are
        // cut to the target, so pixels nobody sees do not enlarge an area.
        if (SDL_IntersectRect(&b, &target, &b)) AddArea(areas, b);
        return true;
    };
    const auto& x = before.commands();
    const auto& y = after.commands();
    // Both the old and the new command are added: the old place has to be repainted without it,
    // the new one with it.
    if (x.size() == y.size()) {
        // Command by command: two changes far apart in the list stay two small areas.
        for (std::size_t i = range.prefix; i < x.size() - range.suffix; ++i)
            if (!SameCommand(x[i], y[i]) && (!add(x[i]) || !add(y[i]))) return false;
        return true;
    }
    // With 10 commands before, 11 after, a prefix of 4 and a suffix of 5, this takes old command
    // 4, and the loop after it takes new commands 4 and 5.
    for (std::size_t i = range.prefix; i < x.size() - range.suffix; ++i)
        if (!add(x[i])) return false;
    for (std::size_t i = range.prefix; i < y.size() - range.suffix; ++i)
        if (!add(y[i])) return false;
    return true;
}

// Returns the decoded pixels of a picture, or null when there are none to be had. The surface
// belongs to sources_, so callers must not free it, and it may go at the end of a later frame.
// version receives the generated picture's version, or 0 for a file. Generated pictures are stored
// under their name, files under the path that was decoded.
SDL_Surface* SdlDrawer::LoadSource(const std::string& name, int w, int h, unsigned& version) {
    auto generated = Sprites::FindGenerated(name);
    const unsigned want = generated ? generated->version : 0;
    version = want;
    if (auto it = sources_.find(name); it != sources_.end() && it->second.version != want) {
        // A generated picture was replaced: drop the old one and its scaled copies.
        SDL_FreeSurface(it->second.surface);
        sources_.erase(it);
        for (auto p = pictures_.begin(); p != pictures_.end();)
            if (p->first.name == name) {
                SDL_DestroyTexture(p->second.texture);
                p = pictures_.erase(p);
            } else {
                ++p;
            }
    }
    std::string key = name, file;
    if (!generated) {
        // A name that failed once is not searched for on disk again. The test is made for files
        // only, so a generated picture registered later under that name is still found.
        if (missingReported_.count(name)) return nullptr;
        file = Assets::Resolve(name, {".png", ".jpg", ""});
        // A smaller copy baked at build time, when the picture is drawn that small.
        if (!file.empty()) key = file = FileToDecode(file, w, h);
        if (undecodable_.count(file)) return nullptr;
    }
    if (auto it = sources_.find(key); it != sources_.end()) {
        // Keeps the pixels through the clean-up of this frame and the next.
        it->second.lastUsed = frame_;
        return it->second.surface;
    }
    Source source;
    source.version = want;
    source.lastUsed = frame_;
    if (generated) {
        // The surface only points into the bitmap, so the image is stored beside it in the Source
        // to keep those pixels alive.
        source.image = Sprites::ImageOf(*generated);
        source.surface = source.image ? WrapImage(*source.image) : nullptr;
    } else if (!file.empty()) {
        source.surface = LoadPng(file);
        if (!source.surface) {
            Undecodable(name, file);
            return nullptr;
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

// Picks the file to read for a picture drawn at w by h. Once a baked copy is marked undecodable,
// later calls return the full picture instead.
std::string SdlDrawer::FileToDecode(const std::string& file, int w, int h) const {
    // A damaged copy falls back to the picture itself, which is what the game checked.
    std::string copy = Sprites::BakedCopyFor(file, w, h);
    return undecodable_.count(copy) ? file : copy;
}

void SdlDrawer::Undecodable(const std::string& name, const std::string& file) {
    // insert reports true only the first time, so each bad file is logged once however often it is
    // asked for.
    if (undecodable_.insert(file).second)
        Log::Error("render", "cannot draw picture \"" + name + "\" (" + file + "): " + SDL_GetError());
}

void SdlDrawer::DropLeftovers(bool whole) {
    // Decoded pixels are only needed while pictures are being made from them (an animated size asks
    // every frame); the pictures themselves stay cached.
    for (auto it = sources_.begin(); it != sources_.end();)
        if (frame_ - it->second.lastUsed > 1) {
            // Pixels used in frame 10 are still held at the end of frame 11 and freed at the end
            // of 12.
            SDL_FreeSurface(it->second.surface);
            it = sources_.erase(it);
        } else {
            ++it;
        }
    // A picture used only in the frame before is a passing one (a size of an animation) when that frame
    // drew all it showed, or made the picture for the part it drew again. A partial frame after a whole
    // one skips pictures still shown.
    const bool lastWhole = !lastPartial_;
    // Stored before the early return, so the next frame learns what this one was. Only a partial
    // frame that follows a whole one skips the clean-up below.
    lastPartial_ = !whole;
    if (!whole && lastWhole) return;
    // A picture seen in frame 50 alone goes at the end of frame 51. One used in both 49 and 50 has
    // differing first and last frames and is left to the slower eviction by age.
    EvictIf(pictures_,
            [this](const Picture& p) { return p.lastUsed + 1 == frame_ && p.firstUsed == p.lastUsed; });
    EvictIf(panels_,
            [this](const Picture& p) { return p.lastUsed + 1 == frame_ && p.firstUsed == p.lastUsed; });
    EvictIf(texts_,
            [this](const Picture& p) { return p.lastUsed + 1 == frame_ && p.firstUsed == p.lastUsed; });
}

// Makes a picture straight from its PNG file at the asked size, without keeping the decoded
// pixels. Null is no error by itself: it sends PictureAt on to LoadSource, which handles generated
// pictures, other file types, pixels already held and sizes that keep changing. w and h must be
// positive.
SdlDrawer::Picture* SdlDrawer::StreamPicture(const std::string& name, int w, int h) {
    if (missingReported_.count(name) || Sprites::FindGenerated(name)) return nullptr;
    std::string file = Assets::Resolve(name, {".png", ""});
    if (file.empty()) return nullptr;
    file = FileToDecode(file, w, h);
    if (sources_.count(file) || undecodable_.count(file)) return nullptr; // pixels held, or none to be had
    // Asked at a second size in this frame or the one after (a popup growing in): decode it once and
    // keep the pixels while the sizes change.
    auto [last, fresh] = streamed_.try_emplace(file, frame_);
    // Asked at 64x64 in frame 10 and at 70x70 in frame 11, the second request counts as again.
    // try_emplace leaves an existing entry as it was, so the earlier frame can still be compared
    // before it is overwritten.
    const bool again = !fresh && frame_ - last->second <= 1;
    last->second = frame_;
    if (again) return nullptr;
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    Picture p;
    // decoded starts as true so that a texture or surface that cannot be created is not blamed on
    // the file, which would bar it from later tries.
    bool ok = false, decoded = true;
    if (software) {
        // The software renderer's texture is plain memory: scale straight into it.
        p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        void* pixels = nullptr;
        int pitch = 0;
        if (p.texture && SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) == 0) {
            ok = decoded = LoadPngScaled(file, w, h, static_cast<std::uint8_t*>(pixels), pitch);
            SDL_Surface* view =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_RGBA32);
            // Looked at before the unlock, since the pixel pointer is not valid afterwards.
            p.opaque = ok && AllOpaque(view);
            SDL_FreeSurface(view);
            SDL_UnlockTexture(p.texture);
        }
    } else if (int fw = 0, fh = 0; Sprites::ReadPngSize(file, fw, fh) && GpuMagnifies(fw, fh, w, h)) {
        SDL_Surface* own = LoadPng(file);
        decoded = own != nullptr;
        // texW and texH are taken from the size read beforehand, so decoded pixels of another size
        // are refused. The file is not marked as bad for that, and LoadSource may still use it.
        ok = decoded && own->w == fw && own->h == fh;
        p.opaque = ok && AllOpaque(own);
        p.texture = ok ? SDL_CreateTextureFromSurface(renderer_, own) : nullptr;
        p.texW = fw;
        p.texH = fh;
        SDL_FreeSurface(own);
    } else {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        decoded =
            !scaled || LoadPngScaled(file, w, h, static_cast<std::uint8_t*>(scaled->pixels), scaled->pitch);
        ok = scaled && decoded;
        p.opaque = ok && AllOpaque(scaled);
        p.texture = ok ? SDL_CreateTextureFromSurface(renderer_, scaled) : nullptr;
        SDL_FreeSurface(scaled);
    }
    if (!ok || !p.texture) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        // When the bad file was a baked copy, LoadSource turns to the full picture within this
        // same request.
        if (!decoded) Undecodable(name, file); // so the whole decode does not try the same file again
        return nullptr;
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    p.w = w;
    p.h = h;
    p.checked = Sprites::GeneratedChanges();
    // An entry can already be here when PictureAt found it out of date. It is overwritten in
    // place, after its old texture is destroyed.
    auto it = pictures_.find(PictureKeyView{name, w, h});
    if (it != pictures_.end()) {
        SDL_DestroyTexture(it->second.texture);
        it->second = p;
    } else {
        it = pictures_.emplace(PictureKey{name, w, h}, p).first;
    }
    it->second.Touch(frame_);
    return &it->second;
}

// Finds or makes the texture of a picture at a size; a w or h of 0 or less asks for the picture's
// own size. It returns null when the picture cannot be drawn. The pointer is into the cache: use
// it at once, as a later request or the end of the frame may remove the entry.
SdlDrawer::Picture* SdlDrawer::PictureAt(const std::string& name, int w, int h) {
    if (w > 0 && h > 0) {
        auto it = pictures_.find(PictureKeyView{name, w, h});
        if (it != pictures_.end() && Current(it->second, name)) {
            it->second.Touch(frame_);
            return &it->second;
        }
        if (Picture* p = StreamPicture(name, w, h)) return p;
    }
    unsigned version = 0;
    SDL_Surface* src = LoadSource(name, w, h, version);
    if (!src) return nullptr;
    // The own size is known only once the source is decoded, so such a request passes through
    // LoadSource every time before the cache is searched.
    if (w <= 0 || h <= 0) {
        w = src->w;
        h = src->h;
    }
    auto it = pictures_.find(PictureKeyView{name, w, h});
    if (it == pictures_.end() || it->second.version != version) {
        if (it != pictures_.end()) {
            SDL_DestroyTexture(it->second.texture);
            pictures_.erase(it);
        }
        const bool magnified = GpuMagnifies(src->w, src->h, w, h);
        // Enlarging on the GPU and drawing at the own size both use the source pixels as they are;
        // only the remaining sizes get a surface of their own.
        SDL_Surface* scaled = (magnified || (w == src->w && h == src->h)) ? src : ScalePicture(src, w, h);
        Picture p;
        if (magnified) {
            p.texW = src->w;
            p.texH = src->h;
        }
        p.opaque = AllOpaque(scaled);
        p.texture = scaled ? SDL_CreateTextureFromSurface(renderer_, scaled) : nullptr;
        // src still belongs to sources_, so only a separately scaled surface is freed here.
        if (scaled && scaled != src) SDL_FreeSurface(scaled);
        if (!p.texture) return nullptr;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        p.w = w;
        p.h = h;
        p.version = version;
        it = pictures_.emplace(PictureKey{name, w, h}, p).first;
    }
    it->second.checked = Sprites::GeneratedChanges();
    it->second.Touch(frame_);
    return &it->second;
}

// Tells whether a cached picture still matches its name. Pictures from files carry version 0, so
// one goes out of date when a generated picture of another version takes over its name. A
// successful check is remembered until the next change.
bool SdlDrawer::Current(Picture& p, const std::string& name) {
    // Generated pictures change rarely: while none has, the version found last time still holds.
    const unsigned changes = Sprites::GeneratedChanges();
    if (p.checked == changes) return true;
    auto generated = Sprites::FindGenerated(name);
    if (p.version != (generated ? generated->version : 0)) return false;
    p.checked = changes;
    return true;
}

// Tells whether a quad hides the whole target. A wrong true would lose what lies beneath, while a
// false only costs some drawing, so every doubtful case answers false.
bool SdlDrawer::CoversTarget(const DrawCommand& c) {
    if (c.kind != DrawCommand::Kind::Quad || c.rotation != 0 || Byte(c.color.a) != 255) return false;
    int w = 0, h = 0;
    float sx = 1, sy = 1;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // With a logical size or a scale set, the command's coordinates are not output pixels and
    // cannot be compared with the output size.
    if (w != 0 || h != 0 || sx != 1 || sy != 1 || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
        return false;
    if (c.texture.empty())
        return c.dst.x <= 0 && c.dst.y <= 0 && c.dst.x + c.dst.w >= w && c.dst.y + c.dst.h >= h;
    if (c.uv.x != 0 || c.uv.y != 0 || c.uv.w != 1 || c.uv.h != 1) return false;
    // Tested with whole pixels: on a target 1920 wide, an x of -0.4 and a width of 1920.6 become 0
    // and 1921, which covers it.
    const int pw = static_cast<int>(std::lround(c.dst.w)), ph = static_cast<int>(std::lround(c.dst.h));
    const int x = static_cast<int>(std::lround(c.dst.x)), y = static_cast<int>(std::lround(c.dst.y));
    if (x > 0 || y > 0 || x + pw < w || y + ph < h) return false;
    // The lower limit of 1 matters because PictureAt takes 0 as a request for the picture's own
    // size. This call may make the picture, and it marks it as used.
    Picture* p = PictureAt(c.texture, std::max(pw, 1), std::max(ph, 1));
    return p && p->opaque;
}

// Sets the clip to r cut down to the area being repainted. A null r leaves just the area, and with
// no area either, clipping is off. When the two do not meet, the clip goes to one pixel off the
// target so that nothing shows.
void SdlDrawer::ApplyClip(const SDL_Rect* r) {
    SDL_Rect within;
    if (r && area_) {
        if (!SDL_IntersectRect(r, area_, &within)) within = {-2, -2, 1, 1};
        r = &within;
    } else if (!r) {
        r = area_;
    }
    SDL_RenderSetClipRect(renderer_, r);
}

void SdlDrawer::Sample(Picture& p, bool scaled) {
    const bool linear = scaled && smoothScaling_;
    if (p.linear == linear) return;
    SDL_SetTextureScaleMode(p.texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    p.linear = linear;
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
            // Other drawing counts on the renderer's blend mode being BLEND, as the constructor
            // set it, so it is put back at once.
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
        // Corners run around the rectangle, so 0-1-2 and 0-2-3 are its two halves along one
        // diagonal.
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
        return;
    }
    // The whole picture at the size that makes its uv part exactly dst, so the copy is 1:1 (the frame
    // compare counts on this placement).
    const PictureCopy at = PlacePicture(c);
    Picture* p = PictureAt(c.texture, at.pw, at.ph);
    if (!p) return;
    SDL_Rect src{at.sx, at.sy, at.sw, at.sh};
    if (p->texW > 0) {
        // Kept at its own size and stretched by the GPU: the part in the texture's pixels.
        const double kx = static_cast<double>(p->texW) / p->w, ky = static_cast<double>(p->texH) / p->h;
        // Both edges are rounded, not the width, so neighbouring parts meet without a gap. For a
        // texture 100 wide shown at 300, a part from 50 to 150 becomes 17 to 50, and the part
        // starting at 150 starts at 50.
        const int x0 = static_cast<int>(std::lround(at.sx * kx)),
                  y0 = static_cast<int>(std::lround(at.sy * ky));
        const SDL_Rect part{x0, y0, static_cast<int>(std::lround((at.sx + at.sw) * kx)) - x0,
                            static_cast<int>(std::lround((at.sy + at.sh) * ky)) - y0};
        SetTint(p->texture, c.color);
        SDL_SetTextureBlendMode(p->texture, solid && p->opaque && c.rotation == 0 ? SDL_BLENDMODE_NONE
                                                                                  : SDL_BLENDMODE_BLEND);
        Sample(*p, true);
        const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
        const SDL_FRect to{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.sw),
                           static_cast<float>(at.sh)};
        if (c.rotation == 0 && flip == 0) {
            SDL_RenderCopyF(renderer_, p->texture, &part, &to);
            return;
        }
        // Turned or flipped copies use the exact, unrounded rectangle. SDL counts the centre from
        // the corner of dst, so the pivot fraction is multiplied by the size alone.
        SDL_FRect dst{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
        SDL_FPoint center{c.pivot.x * c.dst.w, c.pivot.y * c.dst.h};
        SDL_RenderCopyExF(renderer_, p->texture, &part, &dst, c.rotation, &center,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    SetTint(p->texture, c.color);
    // A turned picture leaves transparent corners, so only an upright one may skip blending.
    const bool replace = solid && p->opaque && c.rotation == 0;
    SDL_SetTextureBlendMode(p->texture, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (c.rotation == 0 && flip == 0) {
        // The destination takes its size from src, so each texture pixel lands on one target pixel
        // and nearest filtering loses nothing.
        SDL_Rect dst{at.x, at.y, src.w, src.h};
        Sample(*p, false);
        SDL_RenderCopy(renderer_, p->texture, &src, &dst);
        return;
    }
    Sample(*p, true);
    SDL_FRect dst{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
    SDL_FPoint center{c.pivot.x * c.dst.w, c.pivot.y * c.dst.h};
    SDL_RenderCopyExF(renderer_, p->texture, &src, &dst, c.rotation, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlDrawer::DrawTriangles(const DrawCommand& c) {
    if (c.vertices.size() < 3) return;
    SDL_Texture* texture = nullptr;
    if (!c.texture.empty()) {
        // The size does not matter to the vertices, whose uv runs from 0 to 1 over the texture, so
        // the picture's own size is asked for.
        Picture* p = PictureAt(c.texture, 0, 0);
        if (!p) return;
        texture = p->texture;
        Sample(*p, true);
        SetTint(texture, Color::White());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND); // vertex colours may be translucent
    }
    std::vector<SDL_Vertex> v;
    v.reserve(c.vertices.size());
    for (const Vertex& in : c.vertices) {
        // SDL_RenderGeometry takes its colours from the vertices, so the command's colour is
        // multiplied in here.
        Color k{in.color.r * c.color.r, in.color.g * c.color.g, in.color.b * c.color.b,
                in.color.a * c.color.a};
        v.push_back({{in.position.x, in.position.y}, ToSdl(k), {in.uv.x, in.uv.y}});
    }
    // Left-over vertices that form no full triangle are dropped: 8 become 6.
    int n = static_cast<int>(v.size() / 3 * 3);
    SDL_RenderGeometry(renderer_, texture, v.data(), n, nullptr, 0);
}

// Turns a command into the style its panel is baked with, plus the fade to draw it at. False means
// there is nothing to draw: no size in whole pixels, or every part transparent.
bool SdlDrawer::PanelStyle(const DrawCommand& c, RoundedRectStyle& s, float& fade) {
    int w = static_cast<int>(std::lround(c.dst.w)), h = static_cast<int>(std::lround(c.dst.h));
    if (w <= 0 || h <= 0) return false;
    bool shadow = c.shadowBlur > 0 && c.shadowColor.a > 0;
    bool outline = c.outlineWidth > 0 && c.outlineColor.a > 0;
    // Bake colours relative to the strongest alpha and fade with the alpha mod, so fading panels
    // reuse one picture.
    fade = std::max({c.color.a, outline ? c.outlineColor.a : 0.0f, shadow ? c.shadowColor.a : 0.0f});
    if (fade <= 0) return false;
    // Alphas of 0.4 for the fill, 0.8 for the outline and 0.2 for the shadow give a fade of 0.8
    // and baked alphas of 0.5, 1 and 0.25. Halving all three changes only the fade.
    auto rel = [fade](Color k) { return Color{k.r, k.g, k.b, k.a / fade}; };
    // An invisible outline or shadow keeps the default values, so its unused settings do not lead
    // to separate pictures.
    s = RoundedRectStyle{};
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
    return true;
}

// Draws a panel from a baked picture, made the first time its style is seen.
void SdlDrawer::DrawRoundedRect(const DrawCommand& c) {
    RoundedRectStyle s;
    float fade = 0;
    if (!PanelStyle(c, s, fade)) return;
    const int w = s.width, h = s.height;
    char key[320];
    // The key must name every style value that changes the pixels, or two different panels would
    // share a picture. Lengths are written to one decimal, so radii of 8.01 and 8.04 both read 8.0
    // and use the same one.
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
        // The texture has its own copy of the pixels, so both the surface and the local bitmap may
        // go.
        SDL_FreeSurface(surface);
        if (!p.texture) return;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        p.w = img.width();
        p.h = img.height();
        it = panels_.emplace(key, p).first;
    }
    Picture& p = it->second;
    p.Touch(frame_);
    // Set on every draw, since panels at different stages of a fade share this texture.
    SDL_SetTextureAlphaMod(p.texture, Byte(fade));
    // The picture has the shadow's margin on each side.
    int mx = (p.w - w) / 2, my = (p.h - h) / 2;
    // A panel 100 wide with a picture 124 wide has a margin of 12, so at x 50 the picture starts
    // at 38.
    SDL_Rect dst{static_cast<int>(std::lround(c.dst.x)) - mx, static_cast<int>(std::lround(c.dst.y)) - my,
                 p.w, p.h};
    SDL_RenderCopy(renderer_, p.texture, nullptr, &dst);
}

// Each clip is stored already cut to the one around it, so the top of the stack alone describes
// what may show.
void SdlDrawer::PushClip(const Rect& r) {
    SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    if (!clips_.empty()) {
        SDL_Rect inter;
        // An empty clip is stored too: clips pushed inside it stay empty, and its pop finds an
        // entry to remove.
        if (!SDL_IntersectRect(&rect, &clips_.back(), &inter)) inter = {rect.x, rect.y, 0, 0};
        rect = inter;
    }
    clips_.push_back(rect);
    if (rect.w <= 0 || rect.h <= 0) {
        // SDL treats an empty clip as "no clip"; clip to a single pixel off the surface instead.
        SDL_Rect none{-2, -2, 1, 1};
        ApplyClip(&none);
    } else {
        ApplyClip(&rect);
    }
}

void SdlDrawer::PopClip() {
    // A pop without a push is reported and ignored, because pop_back on an empty vector is
    // undefined.
    if (clips_.empty()) {
        Log::Warning("render", "PopClip without PushClip");
        return;
    }
    clips_.pop_back();
    // With no clip left, null brings back the area being repainted, not the whole target, when
    // only a part is drawn.
    ApplyClip(clips_.empty() ? nullptr : &clips_.back());
}

} // namespace eng
