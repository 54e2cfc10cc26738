/*
 * Centres the element at its design size in its parent and shrinks it to fit, on enable and again
 * in LateUpdate when the screen's version number has changed.
 */
#include "ui/ScaleToFit.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"

float ScaleToFit::FitScale(eng::Vec2 design, eng::Vec2 room) {
    // An empty size gives 1, which avoids dividing by zero or shrinking the element to nothing.
    if (design.x <= 0 || design.y <= 0 || room.x <= 0 || room.y <= 0) return 1;
    // A 1080 x 1920 design in a 1080 x 1536 room gives min(1, 1, 0.8) = 0.8.
    return std::min({1.0f, room.x / design.x, room.y / design.y});
}

bool ScaleToFit::FrameIsIdle() const {
    return eng::Screen::version() == seenVersion_;
}

void ScaleToFit::LateUpdate() {
    if (eng::Screen::version() != seenVersion_) Apply();
}

void ScaleToFit::Apply() {
    seenVersion_ = eng::Screen::version();
    auto* rect = gameObject()->GetComponent<eng::RectTransform>();
    eng::Transform* parent = transform()->parent();
    auto* room = parent ? parent->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect || !room) return;
    rect->SetAnchorPoint({0.5f, 0.5f}, designSize);
    const eng::Rect r = room->rect();
    const float s = FitScale(designSize, {r.w, r.h});
    transform()->SetLocalScale({s, s, 1});
}
