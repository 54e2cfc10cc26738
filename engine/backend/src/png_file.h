#pragma once
// Internal: PNG pictures to and from RGBA32 pixels. The desktop reads and writes them with libpng itself
// (platform/png_libpng.cpp): SDL2_image would load its TIFF, WebP and JPEG codecs and their libraries
// into every run for pictures that are all PNG. The browser build goes through SDL2_image
// (platform/png_sdl_image.cpp).
#include <cstdint>
#include <string>

#include <SDL.h>

namespace eng {

// The picture in `file` at its own size, RGBA32; nullptr when it cannot be read (SDL's error says why).
SDL_Surface* LoadPng(const std::string& file);
// The picture scaled to w × h (engine/rgba_scale.h) into dst, w × h RGBA32 pixels with rows dstPitch
// bytes apart. The desktop decodes it a few rows at a time while scaling, so the whole picture is
// never held. False when it cannot be read.
bool LoadPngScaled(const std::string& file, int w, int h, std::uint8_t* dst, int dstPitch);
// Whether `file` decodes to its last row (a good header says nothing of the data after it); `why`
// gets the fault. The desktop reads the rows one at a time into one row's buffer.
bool PngDecodes(const std::string& file, std::string& why);
// Writes an RGBA32 surface; false, with SDL's error set, when it cannot.
bool SavePng(SDL_Surface* rgba, const std::string& file);

} // namespace eng
