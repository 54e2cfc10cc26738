/*
 * Creates canvases and elements with their basic components, and fits a rect to the screen's safe
 * area by writing that area as anchor fractions.
 */
#include "engine/ui/ui.h"

#include "engine/game_object.h"
#include "engine/screen.h"

namespace eng {

GameObject* UI::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    go->AddComponent<CanvasScaler>();
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return go;
}

GameObject* UI::CreateElement(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    return go;
}

Rect UI::ScreenRectOf(const GameObject* object) {
    const RectTransform* rt = object ? object->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->ScreenRect() : Rect{};
}

void UI::SafeAreaAnchors(Rect safe, Vec2 screen, Vec2& anchorMin, Vec2& anchorMax) {
    // With no screen size yet, the anchors cover the whole parent instead of dividing by zero.
    if (screen.x <= 0 || screen.y <= 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        return;
    }
    // An area starting at y 100 and 1800 tall on a 2000-pixel screen gives anchors 0.05 and 0.95.
    anchorMin = {safe.x / screen.x, safe.y / screen.y};
    anchorMax = {(safe.x + safe.w) / screen.x, (safe.y + safe.h) / screen.y};
}

void UI::ApplySafeArea(RectTransform* rect) {
    if (!rect) return;
    SafeAreaAnchors(Screen::safeArea(),
                    {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                    rect->anchorMin, rect->anchorMax);
    // Offsets left from an earlier layout would otherwise be added to the anchored area.
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = {0, 0};
}

} // namespace eng
