/*
 * Resolves anchors, pivot, size, rotation and scale into a local rectangle and a matrix to screen
 * pixels. ComputeLayout handles one level; rect and LocalToScreen climb the parents and stop at an
 * object with a Canvas, or where a parent has no RectTransform. No layout is cached here, so each
 * call walks up again and sees the current fields.
 */
#include "engine/ui/rect_transform.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {
RectTransform* ParentRect(const RectTransform* rt) {
    Transform* p = rt->transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// The root of an overlay canvas covers the screen, pivot in the middle, one unit = scaleFactor pixels.
UIMatrix CanvasToScreen(const Canvas& canvas) {
    float s = canvas.scaleFactor();
    Vec2 size = canvas.size();
    UIMatrix m;
    m.a = s;
    // Canvas units have y up and pixels have y down, hence the minus. On a 1920x1080 screen at
    // scale 2 the size is 960x540, and the canvas origin lands on pixel (960, 540).
    m.d = -s;
    m.tx = size.x * s / 2;
    m.ty = size.y * s / 2;
    return m;
}
} // namespace

// Anchors are fractions of the parent's rectangle, and sizeDelta is added to the span between
// them: in a parent 100 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 80. The
// pivot is the local origin, so rotation and scale turn about it.
void RectTransform::ComputeLayout(const Rect& pr, Rect& outRect, UIMatrix& outToParent) const {
    Vec2 amin{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
    Vec2 amax{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
    Vec2 span = amax - amin;
    Vec2 size = span + sizeDelta;
    Vec2 pivotPos{amin.x + span.x * pivot.x + anchoredPosition.x,
                  amin.y + span.y * pivot.y + anchoredPosition.y};
    outRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Vec3 s = transform()->localScale();
    outToParent = UIMatrix::TRS(pivotPos, transform()->localEulerAngles().z, {s.x, s.y});
}

// A canvas object takes the canvas size and ignores its own anchors. Without a parent rectangle
// the anchors have nothing to span, and sizeDelta is the size.
Rect RectTransform::rect() const {
    if (const Canvas* c = gameObject()->GetComponent<Canvas>()) {
        Vec2 size = c->size();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    RectTransform* parent = ParentRect(this);
    Rect r;
    UIMatrix m;
    ComputeLayout(parent ? parent->rect() : Rect{}, r, m);
    return r;
}

UIMatrix RectTransform::LocalToScreen() const {
    if (const Canvas* c = gameObject()->GetComponent<Canvas>()) return CanvasToScreen(*c);
    RectTransform* parent = ParentRect(this);
    Rect r;
    UIMatrix m;
    // With no canvas above, the chain ends here, without a scale factor or a y flip.
    if (!parent) {
        ComputeLayout(Rect{}, r, m);
        return m;
    }
    ComputeLayout(parent->rect(), r, m);
    // The local point goes through `m` into the parent's space first, then on to the screen.
    return parent->LocalToScreen() * m;
}

// In local terms the order is bottom left, top left, top right, bottom right.
void RectTransform::GetWorldCorners(Vec2 corners[4]) const {
    Rect r = rect();
    UIMatrix m = LocalToScreen();
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.x, r.y + r.h});
    corners[2] = m.Apply({r.x + r.w, r.y + r.h});
    corners[3] = m.Apply({r.x + r.w, r.y});
}

Rect RectTransform::ScreenRect() const {
    return ScreenBounds(LocalToScreen(), rect());
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPixels, Vec2& local) const {
    UIMatrix inv;
    // A scale of 0 on the way up leaves no inverse; `local` is then not written.
    if (!LocalToScreen().Invert(inv)) return false;
    local = inv.Apply(screenPixels);
    return true;
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

// With a pivot of 0.5, an inset of 10 gives a sizeDelta of -20 and an anchoredPosition of 0.
void RectTransform::StretchToParent(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({inset, inset}, {-inset, -inset});
}

// Equal anchors make `size` the exact size; {1, 1} measures the position between the top right
// corners of parent and child.
void RectTransform::SetAnchorPoint(Vec2 anchorAndPivot, Vec2 size, Vec2 position) {
    anchorMin = anchorMax = pivot = anchorAndPivot;
    sizeDelta = size;
    anchoredPosition = position;
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Undoes offsetMin and offsetMax for the current pivot, so the pivot must be set before this.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

void RectTransform::Describe(nlohmann::json& entry) const {
    Rect r = ScreenRect();
    entry["screenRect"] = {r.x, r.y, r.w, r.h};
}

} // namespace eng
