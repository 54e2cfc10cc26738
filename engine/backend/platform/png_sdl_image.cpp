// PNG pictures in the browser build: through SDL2_image, which it carries anyway.
#include <SDL_image.h>

#include "engine/rgba_scale.h"
#include "png_file.h"

namespace eng {

SDL_Surface* LoadPng(const std::string& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    // A failed load leaves here as null too, with the error IMG_Load set still there for the
    // caller to read.
    if (!raw || raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    // The loaded surface is freed whether or not the conversion worked, so a failed conversion
    // gives null and leaks nothing.
    SDL_FreeSurface(raw);
    return rgba;
}

bool LoadPngScaled(const std::string& file, int w, int h, std::uint8_t* dst, int dstPitch) {
    SDL_Surface* src = LoadPng(file);
    if (!src) return false;
    ScaleRgba(static_cast<const std::uint8_t*>(src->pixels), src->w, src->h, src->pitch, dst, w, h, dstPitch);
    SDL_FreeSurface(src);
    return true;
}

bool PngDecodes(const std::string& file, std::string& why) {
    SDL_Surface* s = LoadPng(file);
    if (!s) why = SDL_GetError();
    // SDL_FreeSurface ignores null, so a failed load needs no branch of its own.
    SDL_FreeSurface(s);
    return s != nullptr;
}

bool SavePng(SDL_Surface* rgba, const std::string& file) {
    // IMG_SavePNG returns 0 on success, hence the comparison.
    return IMG_SavePNG(rgba, file.c_str()) == 0;
}

} // namespace eng
