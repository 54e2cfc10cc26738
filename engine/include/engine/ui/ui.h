#pragma once
// Helpers for building and inspecting UI trees, and the whole UI API in one include.
#include <string>

#include "engine/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/rounded_panel.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_pointer.h"

namespace eng {

class GameObject;
class Transform;

class UI {
public:
    // A root with RectTransform, Canvas (at `sortingOrder`) and a CanvasScaler (1080x1920, match 0).
    static GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);
    // An object with a RectTransform under `parent`.
    static GameObject* CreateElement(const std::string& name, Transform* parent);
    // The object's screen rectangle in pixels, origin top left ({0,0,0,0} without a RectTransform).
    static Rect ScreenRectOf(const GameObject* object);
    // The anchors that keep an element inside the screen's safe area (Screen::safeArea() is in pixels,
    // origin bottom left; anchors are fractions of the screen with y up).
    static void SafeAreaAnchors(Rect safeAreaPixels, Vec2 screenPixels, Vec2& anchorMin, Vec2& anchorMax);
    // Applies the current safe area's anchors to `rect` (full stretch inside them).
    static void ApplySafeArea(RectTransform* rect);
};

} // namespace eng
