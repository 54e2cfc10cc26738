#pragma once
// What a pointer handler learns about the press, move or release that reached it.
#include "engine/math.h"

namespace eng {

struct PointerEventData {
    int pointerId = 0;     // 0 for the mouse, the finger id for touch
    Vec2 screenPosition;   // window pixels, origin top left
    Vec2 pressPosition;    // where the press started
    Vec2 delta;            // movement since the last event, pixels
    bool dragging = false; // moved past the drag threshold since the press
};

} // namespace eng
