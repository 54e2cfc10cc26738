#pragma once
// Internal: turns a DrawList into pixels on an SDL_Renderer (window or software surface alike).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/bitmap.h"
#include "engine/draw_list.h"
#include "frame_compare.h"

namespace eng {

class SdlDrawer {
public:
    // keptFormat: the kept frame's pixels (DrawKept), best the target's own, so blending rounds alike.
    // targetLasts: the target keeps its pixels between frames (a software surface), so DrawKept draws
    // the changed parts straight into it instead of into a kept texture copied over it whole.
    explicit SdlDrawer(SDL_Renderer* renderer, Uint32 keptFormat = SDL_PIXELFORMAT_ARGB8888,
                       bool targetLasts = false);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears to `clear` and draws every command in order.
    void Draw(const DrawList& list, Color clear);
    // The same into a frame kept in a texture of its own, then copied to the target. With `areas`,
    // only those parts of the kept frame are drawn again (the rest still shows the last call's list);
    // without, or when there is no kept frame yet, all of it.
    void DrawKept(const DrawList& list, Color clear, const std::vector<SDL_Rect>* areas);
    // The parts of the target where `after` may draw other pixels than `before` (the last list drawn)
    // did; none when they draw the same. False when that cannot be bounded (clips changed).
    // `range`: ChangedCommands(before, after).
    bool ChangedAreas(const DrawList& before, const DrawList& after, const ChangedRange& range,
                      std::vector<SDL_Rect>& areas);
    SDL_Renderer* renderer() const { return renderer_; }
    // Pictures turned, flipped or stretched over triangles are sampled linearly (a window); upright
    // copies, drawn 1:1, always take the nearest pixel, which is the same pixel and far cheaper on a GPU.
    void SetSmoothScaling(bool smooth) { smoothScaling_ = smooth; }
    // The parts of the target the last Draw / DrawKept changed; empty after a whole frame.
    const std::vector<SDL_Rect>& drawnAreas() const { return drawnAreas_; }
    int textureCount() const;
    // Writes `list` as drawn here into dir/scene.txt (with the pixels of pictures made in code), for
    // the bare replay bench/anchors/bare_scene. False when it cannot be written.
    bool DumpFrame(const DrawList& list, const std::string& dir);

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;    // every pixel has full alpha: drawn without blending
        bool linear = false;    // the texture's scale mode (textures start nearest)
        int texW = 0, texH = 0; // a picture drawn bigger than its own size on a GPU: the texture's size
        unsigned version = 0;   // of the generated picture it was made from
        unsigned checked = 0;   // Sprites::GeneratedChanges() when `version` was last found current
        unsigned long long firstUsed = 0, lastUsed = 0; // frame numbers
        void Touch(unsigned long long frame) {
            if (!firstUsed) firstUsed = frame;
            lastUsed = frame;
        }
    };
    void DrawCommands(const DrawList& list, Color clear, const SDL_Rect* area);
    // Cache upkeep after a frame (whole: every command was drawn).
    void EndFrame(bool whole);
    // Where a command may paint, with a pixel of margin; empty when it paints nothing.
    SDL_Rect Bounds(const DrawCommand& c);
    void DrawQuad(const DrawCommand& c);
    // Sets the picture's sampling for the copy about to be made: linear only where it scales.
    void Sample(Picture& p, bool scaled);
    // Whether c is drawn opaque over the whole target, so nothing before it (the clear included)
    // can show.
    bool CoversTarget(const DrawCommand& c);
    void DrawTriangles(const DrawCommand& c);
    void DrawRoundedRect(const DrawCommand& c);
    // The picture a rounded rectangle is drawn from and the alpha it is faded by; false: nothing drawn.
    static bool PanelStyle(const DrawCommand& c, RoundedRectStyle& s, float& fade);
    void DrawText(const DrawCommand& c);
    // The rendered text of a command (cached) and where it goes.
    Picture* TextPicture(const DrawCommand& c, SDL_Rect& dst);
    // The size of the picture TextPicture makes for c (before its textScale), without making it: the
    // toolkit's measure (engine/ui/text_fit.h) while this drawer lives.
    Vec2 MeasureText(const DrawCommand& c);
    void PushClip(const Rect& r);
    void PopClip();
    // Clips to `r` (nullptr: none) within the area being drawn again.
    void ApplyClip(const SDL_Rect* r);

    // On a GPU a picture drawn bigger than its own pixels (a background on a large screen) is kept at
    // its own size and stretched when copied: made at the drawn size it would cost memory (a background
    // at three device pixels per point: 14 MB, in the browser's WebAssembly heap) for no more detail.
    bool GpuMagnifies(int ownW, int ownH, int w, int h) const;
    // A picture at a drawn size (pre-scaled once, so the software renderer copies without scaling).
    Picture* PictureAt(const std::string& name, int w, int h);
    // Whether p is still made from the current version of the picture `name`.
    static bool Current(Picture& p, const std::string& name);
    // A file picture made at w × h while its file is decoded, a few rows at a time (the whole picture is
    // never held); nullptr when it is better made from decoded pixels (see LoadSource), or cannot be.
    Picture* StreamPicture(const std::string& name, int w, int h);
    // The decoded pixels to make `name` at w × h from (0 × 0: its own size).
    SDL_Surface* LoadSource(const std::string& name, int w, int h, unsigned& version);
    // Frees what only the frame before needed: decoded sources, and pictures drawn in a single frame
    // (the passing sizes of a growing popup), so an animation does not pile up a copy per frame.
    void DropLeftovers(bool whole);
    // The smallest baked copy of `file` big enough for w × h that is not known to be damaged.
    std::string FileToDecode(const std::string& file, int w, int h) const;
    // Remembers that `file` (picture `name`) does not decode, and logs SDL's reason once.
    void Undecodable(const std::string& name, const std::string& file);
    // A font by asset path or file ("" = the default font) at a pixel size, with a glyph outline.
    TTF_Font* FontFor(const std::string& path, int size, int outline);
    std::string FontFile(const std::string& path);

    SDL_Renderer* renderer_;
    // Decoded source pictures by file (generated ones by name, with their version).
    struct Source {
        SDL_Surface* surface = nullptr;
        std::shared_ptr<const Bitmap> image; // a generated picture's pixels, which `surface` shows
        unsigned version = 0;
        unsigned long long lastUsed = 0;
    };
    std::map<std::string, Source> sources_;
    // Pictures by name and drawn size, found without copying the name (a lookup per quad).
    struct PictureKey {
        std::string name;
        int w = 0, h = 0;
    };
    struct PictureKeyView {
        std::string_view name;
        int w = 0, h = 0;
    };
    struct PictureKeyHash {
        using is_transparent = void;
        std::size_t operator()(PictureKeyView k) const {
            return std::hash<std::string_view>{}(k.name) ^
                   (std::size_t(k.w) * 0x9E3779B1u + std::size_t(k.h));
        }
        std::size_t operator()(const PictureKey& k) const {
            return (*this)(PictureKeyView{k.name, k.w, k.h});
        }
    };
    struct PictureKeyEqual {
        using is_transparent = void;
        static PictureKeyView View(const PictureKey& k) { return {k.name, k.w, k.h}; }
        static PictureKeyView View(PictureKeyView k) { return k; }
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            const PictureKeyView x = View(a), y = View(b);
            return x.w == y.w && x.h == y.h && x.name == y.name;
        }
    };
    std::unordered_map<PictureKey, Picture, PictureKeyHash, PictureKeyEqual> pictures_;
    std::map<std::string, unsigned long long> streamed_; // file -> the frame it was last streamed in
    std::map<std::string, Picture> panels_;              // rounded rectangles by style key
    std::map<std::string, Picture> texts_;               // rendered texts by (text, font, size, colour, wrap)
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0; // the size it is set to now
    };
    std::map<std::pair<std::string, int>, OpenFont> fonts_; // by file and outline
    std::unordered_map<std::string, Vec2> measured_;        // MeasureText's answers by TextPicture's key
    std::set<std::string> missingReported_;
    std::set<std::string> undecodable_; // files that failed to decode: not tried again this run
    std::vector<SDL_Rect> clips_;
    const SDL_Rect* area_ = nullptr; // the part drawn again this frame (nullptr: all)
    SDL_Texture* kept_ = nullptr;    // the frame DrawKept draws into
    bool smoothScaling_ = false;
    int keptW_ = 0, keptH_ = 0;
    Uint32 keptFormat_;
    unsigned long long frame_ = 0;
    unsigned long long lastEviction_ = 0;
    bool lastPartial_ = false; // the last frame drew only parts (DrawKept with areas)
    int partialRun_ = 0;       // frames drawn in parts since the last whole one
    bool targetLasts_;
    bool gpu_ = false;          // an accelerated renderer
    bool targetFilled_ = false; // targetLasts_: a whole frame is in the target
    std::vector<SDL_Rect> drawnAreas_;
};

} // namespace eng
