/*
 * Turns the safe area from pixels into anchors of the panel on the same object, in Awake and then
 * in Update, touching them only when the area or the screen size has changed.
 */
#include "ui/SafeArea.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "engine/ui/rect_transform.h"
#include "ui/LogNumber.h"

void SafeArea::Awake() {
    Panel = gameObject()->GetComponent<eng::RectTransform>();
    Refresh();
}

void SafeArea::Refresh() {
    eng::Rect r = eng::Screen::safeArea();
    // The anchors are fractions of the screen, so a resize re-applies even an unchanged rectangle.
    if (r != LastSafeArea || eng::Screen::width() != lastWidth_ || eng::Screen::height() != lastHeight_)
        ApplySafeArea(r);
}

void SafeArea::ApplySafeArea(eng::Rect r) {
    // Recorded before the early return below, so a missing panel or an empty screen is not tried
    // again until something changes.
    LastSafeArea = r;
    const int sw = eng::Screen::width(), sh = eng::Screen::height();
    lastWidth_ = sw;
    lastHeight_ = sh;
    if (!Panel || sw <= 0 || sh <= 0) return;
    const float w = static_cast<float>(sw), h = static_cast<float>(sh);
    // On a 1000 x 2000 screen, an area with y 100 and h 1800 over the full width gives (0, 0.05)
    // and (1, 0.95).
    Panel->anchorMin = {r.x / w, r.y / h};
    Panel->anchorMax = {(r.x + r.w) / w, (r.y + r.h) / h};
    eng::Log::Info("ui", "New safe area applied to " + gameObject()->name + ": x=" + LogNumber(r.x) +
                             ", y=" + LogNumber(r.y) + ", w=" + LogNumber(r.w) + ", h=" + LogNumber(r.h) +
                             " on full extents w=" + std::to_string(sw) + ", h=" + std::to_string(sh));
}
