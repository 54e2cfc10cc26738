#pragma once
// Internal: whether two frames' draw lists would draw the same pixels (lets an idle screen skip drawing,
// and a small change draw only the part of the screen it touches).
#include <cmath>
#include <cstddef>

#include "engine/draw_list.h"

namespace eng {
// std::lround without the library call, for the many positions and colours of a frame: the same
// result (halves away from zero), as a float and a half both fit a double exactly.
inline int RoundToInt(float v) {
    if (!(std::fabs(v) < 1e9f)) return static_cast<int>(std::lround(v)); // NaN, far off: as lround
    const double d = v;
    return static_cast<int>(d < 0 ? d - 0.5 : d + 0.5);
}

// Where the drawer copies a picture from and to: the whole picture made at pw x ph (so that its uv
// part is dst rounded), the part (sx, sy, sw, sh) of it copied 1:1 to (x, y) when upright.
struct PictureCopy {
    int pw = 0, ph = 0, sx = 0, sy = 0, sw = 0, sh = 0, x = 0, y = 0;
    bool operator==(const PictureCopy& o) const {
        return pw == o.pw && ph == o.ph && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh && x == o.x &&
               y == o.y;
    }
};
PictureCopy PlacePicture(const DrawCommand& c);

// Whether two commands draw the same pixels: an upright picture is compared where the drawer puts it
// (whole pixels), so a movement smaller than a pixel is no change.
bool SameCommand(const DrawCommand& a, const DrawCommand& b);

// The commands two lists share at their start and at their end (never overlapping): what lies between
// is what changed, [prefix, size - suffix) in each list.
struct ChangedRange {
    std::size_t prefix = 0, suffix = 0;
};
ChangedRange ChangedCommands(const DrawList& a, const DrawList& b);
} // namespace eng
