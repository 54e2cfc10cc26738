#pragma once
// Internal: resizes a surface once (engine/rgba_scale.h: a tent as wide as the shrink, bilinear
// when growing), so drawing copies pixels 1:1.
#include <SDL.h>

namespace eng {

// A new RGBA32 surface of w x h holding `src` resized; nullptr when a size is not positive.
SDL_Surface* ScalePicture(SDL_Surface* src, int w, int h);

} // namespace eng
