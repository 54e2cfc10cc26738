#pragma once
// Components that take drags (and optionally the mouse wheel) derive from this too, so a drag that
// starts over a button bubbles past the button to them (a list scrolls when dragged over its cells).
namespace eng {

class UIDragHandler {
public:
    virtual ~UIDragHandler() = default;
    // Whether mouse-wheel scrolls should reach this handler as well.
    virtual bool HandlesScroll() const { return false; }
};

} // namespace eng
