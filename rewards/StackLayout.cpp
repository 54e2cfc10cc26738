/*
 * Places children by rewriting their anchors, pivot and position from their own sizes. LateUpdate
 * repeats Layout, so a child shown, hidden or resized by the frame's logic is placed in that same
 * frame. KeepUpright works on its own and cancels the turn of its parent.
 */
#include "rewards/StackLayout.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

void StackLayout::LateUpdate() {
    Layout();
}

void StackLayout::Layout() {
    std::vector<eng::RectTransform*> items;
    for (eng::Transform* child : transform()->children())
        if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroyed())
            if (auto* r = child->gameObject()->GetComponent<eng::RectTransform>()) items.push_back(r);
    auto* self = gameObject()->GetComponent<eng::RectTransform>();
    if (axis == Axis::Vertical) {
        float y = -padding;
        for (eng::RectTransform* r : items) {
            r->anchorMin = r->anchorMax = {0.5f, 1};
            r->pivot = {0.5f, 1};
            r->anchoredPosition = {0, y};
            y -= r->sizeDelta.y + spacing;
        }
        // Two rows of 100 with the default 20s leave y at −260; dropping the spacing after the
        // last row and adding the bottom padding gives a height of 260.
        if (self) self->sizeDelta.y = -y - (items.empty() ? 0 : spacing) + padding;
        return;
    }
    float total = 0;
    for (eng::RectTransform* r : items)
        total += r->sizeDelta.x;
    total += spacing * (items.empty() ? 0 : static_cast<float>(items.size() - 1));
    // A row wider than its element (four chest rewards) shrinks to fit instead of spilling out.
    const float width = self ? self->rect().w : 0;
    // A total of 1260 in a width of 840 scales by 2/3. The gaps shrink as well, so the row fills
    // the width exactly.
    const float scale = width > 0 && total > width ? width / total : 1;
    float x = -total * scale / 2;
    for (eng::RectTransform* r : items) {
        r->anchorMin = r->anchorMax = {0.5f, 0.5f};
        r->pivot = {0.5f, 0.5f};
        r->anchoredPosition = {x + r->sizeDelta.x * scale / 2, 0};
        if (r->transform()->localScale().x != scale) r->transform()->SetLocalScale({scale, scale, 1});
        x += (r->sizeDelta.x + spacing) * scale;
    }
}

// With the parent at 90 degrees the local angle becomes −90, and the two cancel.
void KeepUpright::LateUpdate() {
    if (eng::Transform* p = transform()->parent())
        transform()->SetLocalEulerAngles({0, 0, -p->eulerAngles().z});
}
