/*
 * Sizes a badge from its height alone: the estimated text width picks the disc's width, and that
 * width then limits the font.
 */
#include "ui/CountBadge.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/FitText.h"

namespace {
constexpr float kFontPerSide = 0.6f; // the design's figures on their disc: 50 on 84
constexpr float kPadPerSide = 0.25f; // room left and right of the figures, together
constexpr float kMaxWidthPerSide = 2.0f;
} // namespace

void CountBadge::Set(eng::Text* badge, const std::string& text) {
    if (!badge) return;
    badge->text = text;
    auto* rect = badge->gameObject()->GetComponent<eng::RectTransform>();
    if (!rect) return;
    const float side = rect->sizeDelta.y;
    const float pad = side * kPadPerSide;
    // At height 84 without outline, two figures need about 81.5 and keep the round 84, three
    // stretch it to about 111.7, and five stop at 168 with the font reduced to 49.
    const float width = std::clamp(FitText::WidthAt(text, side * kFontPerSide, badge->outline) + pad, side,
                                   side * kMaxWidthPerSide);
    rect->sizeDelta.x = width;
    badge->fontSize = FitText::SizeFor(text, side * kFontPerSide, width - pad, badge->outline);
}
