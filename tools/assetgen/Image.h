// RGBA picture in premultiplied floats, the working format of every picture the tool draws.
#pragma once

#include <string>
#include <vector>

struct SDL_Surface;

namespace assetgen {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

// Builds a colour from 0xRRGGBB and an alpha 0..1.
Color Hex(unsigned rgb, float alpha = 1.0f);
// Linear blend of two colours, t in 0..1.
Color Mix(const Color& a, const Color& b, float t);

struct Image {
    int w = 0, h = 0;
    std::vector<float> px; // premultiplied r, g, b, a per pixel, row-major

    Image() = default;
    Image(int width, int height);
    float* At(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    const float* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    // Composites a straight-alpha colour over the pixel with the given coverage 0..1.
    void BlendOver(int x, int y, const Color& c, float coverage);
    // Fills the whole picture with one colour.
    void Fill(const Color& c);
};

// Resamples to the given size with a Catmull-Rom filter widened for downscaling (a good minify).
Image Resize(const Image& src, int w, int h);
// Composites src over dst with its top-left corner at (x, y), multiplied by opacity 0..1.
void DrawOver(Image& dst, const Image& src, int x, int y, float opacity = 1.0f);
// Scales src to fit a box of size w×h (keeping aspect) and composites it centred on (cx, cy).
void DrawFitted(Image& dst, const Image& src, float cx, float cy, float w, float h, float opacity = 1.0f);
// Smallest rectangle holding every pixel with alpha above the threshold; returns a copy of it.
Image Trim(const Image& src, float alphaThreshold = 0.02f);
// Replaces every colour by its grey value, darkened or brightened by the factor.
void Desaturate(Image& img, float brightness);
// Turns the picture into a flat silhouette of one colour, keeping its alpha.
void Tint(Image& img, const Color& c);
// Box blur of the alpha-carrying picture, radius in pixels, run three times to approach a Gaussian.
void Blur(Image& img, int radius);

// Copies any SDL surface into a picture (converting its pixel format).
Image FromSurface(SDL_Surface* surface);
// Writes an 8-bit RGBA PNG; returns false (and logs) on failure.
bool SavePng(const Image& img, const std::string& path);
// Loads any picture SDL_image reads; an empty picture on failure.
Image LoadPng(const std::string& path);

} // namespace assetgen
