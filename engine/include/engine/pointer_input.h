#pragma once
// One pointer model for mouse and touch; dispatches events to world colliders and UI elements.
namespace eng {

class PointerInput {
public:
    // Delivers the pointer events queued since the last frame.
    void Dispatch();
};

} // namespace eng
