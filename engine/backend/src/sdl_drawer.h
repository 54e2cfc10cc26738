#pragma once
// Internal: turns a DrawList into pixels on an SDL_Renderer (window or software surface alike).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/bitmap.h"
#include "engine/draw_list.h"

namespace eng {

class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears to `clear` and draws every command in order.
    void Draw(const DrawList& list, Color clear);
    SDL_Renderer* renderer() const { return renderer_; }
    int textureCount() const;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;                            // every pixel has full alpha: drawn without blending
        unsigned version = 0;                           // of the generated picture it was made from
        unsigned long long firstUsed = 0, lastUsed = 0; // frame numbers
        void Touch(unsigned long long frame) {
            if (!firstUsed) firstUsed = frame;
            lastUsed = frame;
        }
    };
    void DrawQuad(const DrawCommand& c);
    // Whether c is drawn opaque over the whole target, so nothing before it (the clear included)
    // can show.
    bool CoversTarget(const DrawCommand& c);
    void DrawTriangles(const DrawCommand& c);
    void DrawRoundedRect(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void PushClip(const Rect& r);
    void PopClip();

    // A picture at a drawn size (pre-scaled once, so the software renderer copies without scaling).
    Picture* PictureAt(const std::string& name, int w, int h);
    // The decoded pixels to make `name` at w × h from (0 × 0: its own size).
    SDL_Surface* LoadSource(const std::string& name, int w, int h, unsigned& version);
    // Frees what only the frame before needed: decoded sources, and pictures drawn in a single frame
    // (the passing sizes of a growing popup), so an animation does not pile up a copy per frame.
    void DropLeftovers();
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
    std::map<std::tuple<std::string, int, int>, Picture> pictures_;
    std::map<std::string, Picture> panels_; // rounded rectangles by style key
    std::map<std::string, Picture> texts_;  // rendered texts by (text, font, size, colour, wrap)
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::set<std::string> missingReported_;
    std::vector<SDL_Rect> clips_;
    unsigned long long frame_ = 0;
};

} // namespace eng
