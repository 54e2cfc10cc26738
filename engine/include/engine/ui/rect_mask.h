#pragma once
// Clips the drawing and the pointer hits of everything below to this element's screen rectangle.
#include "engine/component.h"

namespace eng {

class RectMask2D : public Component {
public:
    using KindOwner = RectMask2D;
    static constexpr std::uint8_t kKind = kRectMask;
    RectMask2D() { MarkKind(kKind); }
};

} // namespace eng
