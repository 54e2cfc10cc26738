#pragma once
// Internal: one walk over a canvas's tree in drawing order, shared by drawing and hit testing.
#include <functional>

#include "engine/ui/ui_geometry.h"

namespace eng {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class RectMask2D;
class RectTransform;

struct UINode {
    GameObject* object = nullptr;
    RectTransform* rectTransform = nullptr;
    UIMatrix toScreen;
    Rect rect;                  // local units
    float alpha = 1;            // CanvasGroup alphas multiplied
    bool blocksRaycasts = true; // false under a group that lets hits through
    bool clipped = false;
    Rect clip;                 // screen pixels, when clipped
    bool masks = false;        // this node has a RectMask2D
    Graphic* graphics[4] = {}; // enabled graphics on the object, component order
    int graphicCount = 0;
};

struct UIWalker {
    // Called before the node's children; return false to skip the subtree.
    std::function<bool(const UINode&)> enter;
    std::function<void(const UINode&)> leave;
};

// Walks the active objects below `canvas` (itself included) in sibling order.
void WalkCanvas(const Canvas& canvas, const UIWalker& walker);

} // namespace eng
