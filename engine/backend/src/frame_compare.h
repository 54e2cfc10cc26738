#pragma once
// Internal: whether two frames' draw lists would draw the same pixels (lets an idle screen skip drawing).
#include "engine/draw_list.h"

namespace eng {
// Index of the first command that differs (the shorter size when one list begins the other).
std::size_t FirstDifference(const DrawList& a, const DrawList& b);
bool SameFrame(const DrawList& a, const DrawList& b);
} // namespace eng
