#pragma once
// Internal: whether two frames' draw lists would draw the same pixels (lets an idle screen skip drawing,
// and a small change draw only the part of the screen it touches).
#include <cstddef>

#include "engine/draw_list.h"

namespace eng {
// Whether two commands draw the same pixels: an upright picture is compared where the drawer puts it
// (whole pixels), so a movement smaller than a pixel is no change.
bool SameCommand(const DrawCommand& a, const DrawCommand& b);
bool SameFrame(const DrawList& a, const DrawList& b);

// The commands two lists share at their start and at their end (never overlapping): what lies between
// is what changed, [prefix, size - suffix) in each list.
struct ChangedRange {
    std::size_t prefix = 0, suffix = 0;
};
ChangedRange ChangedCommands(const DrawList& a, const DrawList& b);
} // namespace eng
