#pragma once
// Internal: whether two frames' draw lists would draw the same pixels (lets an idle screen skip drawing).
#include "engine/draw_list.h"

namespace eng {
bool SameFrame(const DrawList& a, const DrawList& b);
} // namespace eng
