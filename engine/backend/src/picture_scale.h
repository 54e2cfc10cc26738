#pragma once
// Internal: resizes an RGBA32 surface once with a good filter (area average when shrinking, bilinear
// when growing), so drawing copies pixels 1:1.
#include <SDL.h>

namespace eng {

// A new RGBA32 surface of w x h holding `src` resized; nullptr when a size is not positive.
SDL_Surface* ScalePicture(SDL_Surface* src, int w, int h);

} // namespace eng
