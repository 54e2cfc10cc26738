/*
 * Walks a canvas's active objects depth first and hands each to the walker with its layout, screen
 * matrix, alpha, raycast flag and clip already combined with those of its ancestors. The root
 * takes its rectangle from the canvas size, and each object below starts from its parent's node.
 * Components are scanned first, then layout, group and mask are applied, so the enter callback
 * sees final values. Nodes are locals of the walk, so a callback must copy whatever it wants to
 * keep.
 */
#include "ui_tree.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace eng {
namespace {

// One pass over the components instead of a lookup per kind.
void ScanParts(GameObject* go, UINode& node, CanvasGroup*& group) {
    group = nullptr;
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        if (comp->IsDestroyed()) continue;
        if (comp->IsKind(Component::kRectTransform)) {
            node.rectTransform = static_cast<RectTransform*>(comp);
        } else if (comp->IsKind(Component::kGraphic)) {
            // Graphics past the fourth are left out, since the node's array has four places.
            if (comp->enabled() && node.graphicCount < 4)
                node.graphics[node.graphicCount++] = static_cast<Graphic*>(comp);
        } else if (comp->IsKind(Component::kCanvasGroup)) {
            if (comp->enabled()) group = static_cast<CanvasGroup*>(comp);
        } else if (comp->IsKind(Component::kRectMask)) {
            if (comp->enabled()) node.masks = true;
        }
    }
}

void ApplyGroup(const CanvasGroup* group, UINode& node) {
    if (!group) return;
    // Under a parent alpha of 0.5, a group alpha of 0.8 gives 0.8 if it ignores its parents and
    // 0.4 if it does not.
    if (group->ignoreParentGroups) {
        node.alpha = group->alpha;
        node.blocksRaycasts = group->blocksRaycasts;
    } else {
        node.alpha *= group->alpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
}

void ApplyMask(UINode& node) {
    if (!node.masks) return;
    // Needs the final rect and toScreen. Intersecting with the inherited clip means that a nested
    // mask can narrow the visible area but not widen it.
    Rect r = ScreenBounds(node.toScreen, node.rect);
    node.clip = node.clipped ? IntersectRects(node.clip, r) : r;
    node.clipped = true;
}

void Walk(GameObject* go, const UINode& parent, const UIWalker& walker) {
    if (!go->activeSelf()) return;
    UINode node;
    node.object = go;
    node.alpha = parent.alpha;
    node.blocksRaycasts = parent.blocksRaycasts;
    node.clipped = parent.clipped;
    node.clip = parent.clip;
    CanvasGroup* group;
    ScanParts(go, node, group);
    if (node.rectTransform) {
        UIMatrix toParent;
        node.rectTransform->ComputeLayout(parent.rect, node.rect, toParent);
        node.toScreen = parent.toScreen * toParent;
    } else { // a plain object inside a canvas takes its parent's place
        node.rect = parent.rect;
        node.toScreen = parent.toScreen;
    }
    ApplyGroup(group, node);
    ApplyMask(node);
    // When enter returns false, the children are skipped and so is the matching leave call.
    if (walker.enter && !walker.enter(node)) return;
    for (Transform* child : go->transform()->children())
        Walk(child->gameObject(), node, walker);
    if (walker.leave) walker.leave(node);
}

} // namespace

void WalkCanvas(const Canvas& canvas, const UIWalker& walker) {
    GameObject* go = canvas.gameObject();
    if (!go || !go->activeInHierarchy()) return;
    UINode root;
    root.object = go;
    CanvasGroup* group;
    ScanParts(go, root, group);
    root.rectTransform = go->GetComponent<RectTransform>();
    Vec2 size = canvas.size();
    root.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    root.toScreen = root.rectTransform ? root.rectTransform->LocalToScreen() : UIMatrix{};
    if (!root.rectTransform) { // same map as a RectTransform on a canvas
        float s = canvas.scaleFactor();
        // Local units start at the centre with y up, pixels at the top left with y down. At size
        // 800 x 600 and scale 1, local (0, 0) lands on (400, 300).
        root.toScreen.a = s;
        root.toScreen.d = -s;
        root.toScreen.tx = size.x * s / 2;
        root.toScreen.ty = size.y * s / 2;
    }
    ApplyGroup(group, root);
    ApplyMask(root);
    if (walker.enter && !walker.enter(root)) return;
    for (Transform* child : go->transform()->children())
        Walk(child->gameObject(), root, walker);
    if (walker.leave) walker.leave(root);
}

} // namespace eng
