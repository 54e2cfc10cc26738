/*
 * Answers touch, mouse and wheel queries from the engine's PointerInput, giving zero or false when
 * no engine exists.
 */
#include "engine/input.h"

#include "engine/engine.h"
#include "engine/pointer_input.h"

namespace eng {
namespace {
// Reads nothing when no engine exists (tools, static initialisation).
const PointerInput* Pointer() {
    return Engine::Exists() ? &Engine::Get().pointer() : nullptr;
}
} // namespace

int Input::touchCount() {
    auto* p = Pointer();
    return p ? p->touchCount() : 0;
}
Vec2 Input::mousePosition() {
    auto* p = Pointer();
    return p ? p->mousePosition() : Vec2{};
}
bool Input::GetMouseButton(int button) {
    auto* p = Pointer();
    // A pointer held down acts as button 0, whichever pointer it is; other button numbers are
    // never down.
    return button == 0 && p && p->anyDown();
}
bool Input::GetMouseButtonDown(int button) {
    auto* p = Pointer();
    return button == 0 && p && p->wentDownThisFrame();
}
bool Input::GetMouseButtonUp(int button) {
    auto* p = Pointer();
    return button == 0 && p && p->wentUpThisFrame();
}
Vec2 Input::mouseScrollDelta() {
    auto* p = Pointer();
    // The wheel moves along y alone, so x stays 0.
    return {0, p ? p->scrollDelta() : 0};
}

} // namespace eng
