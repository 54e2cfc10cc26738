#pragma once
// Pointer dispatch for the UI canvases. Hits are tested topmost first (highest sorting order, then
// reverse sibling order); only active graphics with raycastTarget count, and subtrees under a
// CanvasGroup with blocksRaycasts = false are skipped. An event goes to the nearest object, from the
// hit graphic's upwards, that has a component with HandlesPointer(); drags and wheel scrolls go to the
// nearest UIDragHandler instead (a list scrolls when dragged over its buttons, which then do not click).
// Every enabled Canvas installs the dispatcher as the PointerInput's UI handler, so each press, move,
// release and wheel reaches the UI before the world colliders (tests may call Down/Move/Up directly).
#include <map>

#include "engine/math.h"
#include "engine/pointer_event.h"
#include "engine/ref.h"

namespace eng {

class GameObject;
class Graphic;

class UIPointer {
public:
    // Movement in pixels from the press before it counts as a drag.
    static float dragThreshold;

    // Each returns true when the UI took the event (the pointer is over a raycast target, or the
    // pointer's press began on the UI).
    static bool Down(int pointerId, Vec2 screenPixels);
    static bool Move(int pointerId, Vec2 screenPixels);
    static bool Up(int pointerId, Vec2 screenPixels);
    // Mouse wheel at a position: positive = away from the user (scrolls towards the top).
    static bool Scroll(Vec2 screenPixels, float wheelDelta);
    // Forgets every pointer (new scene, new engine).
    static void Reset();

    // The topmost raycast-target graphic under a screen point, nullptr when none.
    static Graphic* Raycast(Vec2 screenPixels);
    // True while the pointer's press started over the UI.
    static bool IsPointerOverUI(int pointerId);
    // Makes the dispatcher the current engine's UI pointer handler (Canvas does it when enabled).
    static void InstallInEngine();

private:
    friend struct EngineContext; // keeps each pointer's state
    struct State {
        Ref<GameObject> press; // object that got the pointer-down
        Ref<GameObject> drag;  // object that gets the drag events
        Ref<GameObject> hover; // object the pointer is over (enter/exit)
        PointerEventData data;
        bool down = false;
        bool dragging = false;
    };
    static std::map<int, State>& States();
};

} // namespace eng
