/*
 * Makes a resized RGBA32 copy of a surface, converting the source first when its format differs,
 * because ScaleRgba is given plain rows of RGBA bytes; the caller owns the result.
 */
#include "picture_scale.h"

#include "engine/rgba_scale.h"

namespace eng {

SDL_Surface* ScalePicture(SDL_Surface* src, int w, int h) {
    if (!src || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* rgba = src->format->format == SDL_PIXELFORMAT_RGBA32
                            ? src
                            : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (dst) {
        SDL_LockSurface(rgba);
        SDL_LockSurface(dst);
        ScaleRgba(static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch,
                  static_cast<std::uint8_t*>(dst->pixels), w, h, dst->pitch);
        SDL_UnlockSurface(dst);
        SDL_UnlockSurface(rgba);
    }
    // Only the converted copy is freed; src stays the caller's. A failed dst also passes through
    // here, so the copy is not leaked.
    if (rgba != src) SDL_FreeSurface(rgba);
    return dst;
}

} // namespace eng
