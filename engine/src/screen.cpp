/*
 * Reads and changes the screen size, safe area and bottom inset kept in the engine context. A
 * stored change takes a new version number, which readers can compare.
 */
#include "engine/screen.h"

#include <algorithm>

#include "engine_context.h"

namespace eng {
namespace {
ScreenState& S() {
    return Context().screen;
}
} // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
// Raises the bottom edge to the inset and keeps the top. With height 1000, a safe area of y 50, h
// 900 and an inset of 300, the result is y 300, h 650.
Rect Screen::safeArea() {
    Rect r = S().safe;
    const float inset = std::min(S().bottomInset, static_cast<float>(S().height));
    if (inset > r.y) {
        r.h = std::max(0.0f, r.y + r.h - inset);
        r.y = inset;
    }
    return r;
}
float Screen::bottomInset() {
    return S().bottomInset;
}

void Screen::SetBottomInset(float pixels) {
    pixels = std::max(0.0f, pixels);
    if (S().bottomInset == pixels) return;
    S().bottomInset = pixels;
    S().version = NextScreenVersion();
}
unsigned Screen::version() {
    return S().version;
}

void Screen::SetSize(int width, int height, float dpi) {
    ScreenState& s = S();
    if (s.width == width && s.height == height && s.dpi == dpi) return;
    s.width = width;
    s.height = height;
    s.dpi = dpi;
    // A changed size resets the safe area to the full screen, so SetSafeArea must come after
    // SetSize.
    s.safe = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    s.version = NextScreenVersion();
}

void Screen::SetSafeArea(Rect area) {
    S().safe = area;
    S().version = NextScreenVersion();
}

} // namespace eng
