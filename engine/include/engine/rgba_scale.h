#pragma once
// Scaling of straight-alpha RGBA8 pictures, in 8-bit integers and one row at a time (no float copy
// of the picture), shared by the drawer and the build-time asset tool.
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

// Resamples src (sw × sh, rows srcPitch bytes apart) into dst (dw × dh, dstPitch). Each output texel
// averages the input span it covers with a tent filter at least one texel wide (bilinear when
// growing), weighted by alpha so transparent borders do not darken the edges.
void ScaleRgba(const std::uint8_t* src, int sw, int sh, int srcPitch, std::uint8_t* dst, int dw, int dh,
               int dstPitch);
// The same, asking for each source row as it is needed: `row(y)` is called with y rising (rows may be
// skipped) and its pointer read before the next call, so a picture can be scaled while it is decoded.
// A null row (the file's data broke off) stops at once: false, and dst is left part-written.
bool ScaleRgbaRows(const std::function<const std::uint8_t*(int y)>& row, int sw, int sh, std::uint8_t* dst,
                   int dw, int dh, int dstPitch);

// Smaller copies of big pictures, baked at build time next to them ("bg~50.png" is bg.png at half
// size), so the drawer decodes and scales far fewer pixels. Smallest first.
inline constexpr int kBakedCopyPercents[] = {25, 50, 75};
// The size of the copy at `percent` of w × h; false when the picture is too small to get one.
bool BakedCopySize(int w, int h, int percent, int& cw, int& ch);
// "dir/name~50.png" for "dir/name.png".
std::string BakedCopyPath(const std::string& pngFile, int percent);

} // namespace eng
