#pragma once
// Pointer state of the current frame, mouse and touch alike (read-only; fed by PointerInput).
#include "engine/math.h"

namespace eng {

class Input {
public:
    // Fingers down; the mouse counts as one touch while its left button is held.
    static int touchCount();
    // Screen pixels, origin top left: the mouse, or the first finger down while touching.
    static Vec2 mousePosition();
    // Button 0 (left / any touch) is held; other buttons are never reported.
    static bool GetMouseButton(int button);
    // Button 0 went down / up during this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel movement of this frame, notches in y.
    static Vec2 mouseScrollDelta();
};

} // namespace eng
