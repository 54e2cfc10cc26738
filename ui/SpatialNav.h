#pragma once
// Where the focus goes on screen, from rectangles alone (screen pixels, y down): the tiles that can be
// taken, or the buttons a tap would reach.
#include <vector>

#include "engine/math.h"

namespace SpatialNav {

enum class Direction { Up, Down, Left, Right };

// The rectangle a step in `direction` from `from` lands on, or -1 when none lies that way. Only
// rectangles whose centre is ahead of `from`'s (by a little) count; among those in the 60 degree cone
// either side of the direction the nearest wins, weighing a sideways offset twice its distance ahead,
// so a grid's neighbour beats a nearer one off to the side; outside the cone only when none is inside.
int Step(const eng::Rect& from, const std::vector<eng::Rect>& rects, Direction direction);

// The rectangle whose centre is nearest `point`, or -1 when there are none.
int Nearest(eng::Vec2 point, const std::vector<eng::Rect>& rects);

// The next (delta 1) or previous (delta -1) rectangle in reading order (rows top to bottom, each left
// to right, a row being the rectangles whose centres lie within half a height), wrapping around;
// from -1 the first or the last.
int InReadingOrder(int from, const std::vector<eng::Rect>& rects, int delta);

} // namespace SpatialNav
