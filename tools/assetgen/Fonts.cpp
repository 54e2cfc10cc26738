/*
 * Renders emoji and styled labels through SDL_ttf and returns them as trimmed pictures. Open has
 * to succeed first; after that, text fonts are opened per size on demand and emoji are rendered
 * once and cached. A label is built from white masks that are coloured afterwards, then stacked as
 * shadow, outline and fill.
 */
#include "Fonts.h"

#include <SDL2/SDL_ttf.h>

#include <cstdio>

namespace assetgen {

namespace {
// The colour emoji font has one bitmap strike; this size selects it.
constexpr int kEmojiStrike = 109;

// Renders white text (optionally outlined by TTF) into a picture.
Image RenderMask(TTF_Font* font, const std::string& text, int outline) {
    // The font handle is shared through the size cache, so the outline is set back to 0 after
    // rendering; otherwise the next plain text would come out outlined.
    TTF_SetFontOutline(font, outline);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(font, 0);
    Image img = FromSurface(s);
    if (s) SDL_FreeSurface(s);
    return img;
}

// Keeps only the mask's alpha and takes the colour from the paint, sampled at pixel centres.
// Colours are stored multiplied by alpha: full red over a mask alpha of 0.5 becomes 0.5, 0, 0,
// 0.5.
void Colourize(Image& img, const Paint& paint) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float* p = img.At(x, y);
            Color c = paint(x + 0.5f, y + 0.5f);
            float a = p[3] * c.a;
            p[0] = c.r * a;
            p[1] = c.g * a;
            p[2] = c.b * a;
            p[3] = a;
        }
}
} // namespace

bool Fonts::Open(const std::string& emojiPath, const std::string& textPath) {
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    emoji_ = TTF_OpenFont(emojiPath.c_str(), kEmojiStrike);
    if (!emoji_) std::fprintf(stderr, "assetgen: cannot open %s: %s\n", emojiPath.c_str(), TTF_GetError());
    textPath_ = textPath;
    // Opening one size proves that the path works; the handle stays cached for later use.
    TTF_Font* probe = TextFont(32);
    if (!probe) std::fprintf(stderr, "assetgen: cannot open %s: %s\n", textPath.c_str(), TTF_GetError());
    return emoji_ && probe;
}

Fonts::~Fonts() {
    if (emoji_) TTF_CloseFont(emoji_);
    for (auto& entry : text_)
        TTF_CloseFont(entry.second);
}

TTF_Font* Fonts::TextFont(int size) {
    auto it = text_.find(size);
    if (it != text_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(textPath_.c_str(), size);
    // A failed open is not stored, so the next request for this size tries again.
    if (f) text_[size] = f;
    return f;
}

const Image& Fonts::Emoji(const std::string& utf8) {
    auto it = emojiCache_.find(utf8);
    if (it != emojiCache_.end()) return it->second;
    Image img;
    if (emoji_) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(emoji_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        img = Trim(FromSurface(s));
        if (s) SDL_FreeSurface(s);
    }
    if (img.w == 0) std::fprintf(stderr, "assetgen: emoji did not render\n");
    // An empty result is cached too, so a failing emoji is reported once. Inserting into a
    // std::map does not move its elements, so references returned earlier stay valid.
    return emojiCache_[utf8] = img;
}

Image Fonts::Text(const std::string& utf8, int size, const TextStyle& style) {
    TTF_Font* font = TextFont(size);
    if (!font) return Image();
    int o = style.outlineWidth;
    Image fill = RenderMask(font, utf8, 0);
    Colourize(fill, Vertical(style.top, style.bottom, 0, static_cast<float>(fill.h)));
    // Room for outline, shadow offset and blur: the logo's 12 and 10 give 26 pixels on each side.
    int pad = o + static_cast<int>(style.shadowOffset) + 4;
    Image out(fill.w + 2 * pad, fill.h + 2 * pad);
    if (o > 0 || style.shadowOffset > 0) {
        // An outlined render is larger by the outline on every side.
        Image ring = RenderMask(font, utf8, o);
        Colourize(ring, [&](float, float) { return style.outline; });
        if (style.shadowOffset > 0) {
            Image shadow = ring;
            Tint(shadow, Hex(0x000000, style.shadowOpacity));
            // Blurred on the full-size layer so that the soft edge can spread past the letters.
            Image layer(out.w, out.h);
            DrawOver(layer, shadow, pad - o, pad - o + static_cast<int>(style.shadowOffset));
            Blur(layer, 2);
            DrawOver(out, layer, 0, 0);
        }
        // Starting o pixels earlier than the fill lines the larger outlined letters up with it.
        if (o > 0) DrawOver(out, ring, pad - o, pad - o);
    }
    DrawOver(out, fill, pad, pad);
    return Trim(out, 0.01f);
}

} // namespace assetgen
