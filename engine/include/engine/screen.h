#pragma once
// The output surface: its size in pixels and the safe area (the part no notch or rounded corner covers).
#include "engine/math.h"

namespace eng {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Pixels, origin bottom left (as the safe area is usually given), less the bottom inset.
    static Rect safeArea();
    // Pixels at the bottom kept for something the engine draws over the game (an advert banner), so
    // layouts that follow the safe area leave it free. Survives resizes; 0 when nothing is there.
    static void SetBottomInset(float pixels);
    static float bottomInset();
    // Set by the backend when the window opens or is resized; tests set it directly.
    static void SetSize(int width, int height, float dpi = 96);
    static void SetSafeArea(Rect area); // reset to the full screen by SetSize
    // Bumped on every change, so layout can notice a resize without polling sizes.
    static unsigned version();
};

} // namespace eng
