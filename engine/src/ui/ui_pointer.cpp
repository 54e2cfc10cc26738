/*
 * Routes pointer events to UI components. A raycast picks the topmost graphic, FindUp climbs from
 * it to an object that takes presses, drags or scrolling, and SendTo delivers the event. Each
 * pointer id has a State in the engine context: Down records the press and drag targets, Move
 * turns enough travel into a drag, and Up sends the release, a possible click and the end of the
 * drag before clearing the targets.
 */
#include "engine/ui/ui_pointer.h"

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/pointer_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/graphic.h"
#include "engine_context.h"
#include "ui_tree.h"

namespace eng {

// Distance in screen pixels from the press point at which a press becomes a drag.
float UIPointer::dragThreshold = 10;

std::map<int, UIPointer::State>& UIPointer::States() {
    return Context().pointers;
}

void UIPointer::Reset() {
    States().clear();
}

namespace {

Graphic* RaycastCanvas(const Canvas& canvas, Vec2 p) {
    Graphic* hit = nullptr;
    UIWalker walker;
    walker.enter = [&](const UINode& node) {
        // Returning false also skips the node's children, so a subtree that lets rays through is
        // passed over as a whole.
        if (!node.blocksRaycasts) return false;
        if (node.clipped && !node.clip.Contains(p)) return false; // clipped away, and so is all below
        if (node.graphicCount == 0) return true;
        UIMatrix inv;
        // A node flattened to zero size cannot be hit itself, but the walk still goes on to its
        // children.
        if (!node.toScreen.Invert(inv)) return true;
        Vec2 local = inv.Apply(p);
        for (int i = 0; i < node.graphicCount; ++i) {
            Graphic* g = node.graphics[i];
            if (g->raycastTarget && g->HitTest(local, node.rect)) hit = g; // later in drawing order wins
        }
        return true;
    };
    WalkCanvas(canvas, walker);
    return hit;
}

bool Handles(Component* c) {
    return c->HandlesPointer();
}
bool Drags(Component* c) {
    return dynamic_cast<UIDragHandler*>(c) != nullptr;
}
bool Scrolls(Component* c) {
    auto* d = dynamic_cast<UIDragHandler*>(c);
    return d && d->HandlesScroll();
}

// Tested again just before each call, because an earlier handler of the same event may have
// destroyed or disabled the component.
bool Usable(const std::shared_ptr<Component>& c) {
    return !c->IsDestroyed() && c->isActiveAndEnabled();
}

// The nearest object from `go` upwards with a usable component that passes `test`.
GameObject* FindUp(GameObject* go, bool (*test)(Component*)) {
    for (; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        for (const auto& c : go->components())
            if (Usable(c) && test(c.get())) return go;
    return nullptr;
}

// Calls `fn` on every usable component of `go` that passes `test` (over a copy: handlers may add some).
template <class Fn> void SendTo(GameObject* go, bool (*test)(Component*), Fn fn) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
    // The copied shared pointers also keep the components alive while the handlers run.
    std::vector<std::shared_ptr<Component>> copy = go->components();
    for (const auto& c : copy)
        if (Usable(c) && test(c.get())) fn(c.get());
}

GameObject* HandlerAt(Vec2 p) {
    Graphic* g = UIPointer::Raycast(p);
    return g ? FindUp(g->gameObject(), Handles) : nullptr;
}

} // namespace

Graphic* UIPointer::Raycast(Vec2 screenPixels) {
    std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    // Goes from the back of the list, so the last canvas is asked first and a hit there hides the
    // ones before it.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = RaycastCanvas(**it, screenPixels)) return g;
    return nullptr;
}

namespace {
void UpdateHover(Ref<GameObject>& hover, GameObject* now, const PointerEventData& data) {
    GameObject* before = hover.get();
    if (before == now) return;
    // Stored before the handlers run, so one that causes another pointer event does not get the
    // same exit twice.
    hover = now ? now->ref() : Ref<GameObject>();
    SendTo(before, Handles, [&](Component* c) { c->OnPointerExit(data); });
    SendTo(now, Handles, [&](Component* c) { c->OnPointerEnter(data); });
}
} // namespace

bool UIPointer::Down(int pointerId, Vec2 p) {
    State& st = States()[pointerId];
    st.data = PointerEventData{};
    st.data.pointerId = pointerId;
    st.data.screenPosition = st.data.pressPosition = p;
    // Drops what an earlier press left behind. The hover target stays, because UpdateHover needs
    // it to send the exit.
    st.press.reset();
    st.drag.reset();
    st.dragging = false;
    Graphic* hit = Raycast(p);
    // Means that the press landed on UI, not merely that the pointer is held; Move, Up and
    // IsPointerOverUI depend on that.
    st.down = hit != nullptr;
    if (!hit) {
        UpdateHover(st.hover, nullptr, st.data);
        return false;
    }
    // The two targets are looked up separately: with a button inside a scroll list, the button can
    // take the press and the list the drag.
    GameObject* handler = FindUp(hit->gameObject(), Handles);
    GameObject* dragger = FindUp(hit->gameObject(), Drags);
    if (handler) st.press = handler->ref();
    if (dragger) st.drag = dragger->ref();
    UpdateHover(st.hover, handler, st.data);
    SendTo(handler, Handles, [&](Component* c) { c->OnPointerDown(st.data); });
    return true;
}

bool UIPointer::Move(int pointerId, Vec2 p) {
    State& st = States()[pointerId];
    st.data.pointerId = pointerId;
    // Must come before screenPosition is overwritten, or the delta would be zero.
    st.data.delta = p - st.data.screenPosition;
    st.data.screenPosition = p;
    if (!st.down) { // a hovering mouse
        GameObject* handler = HandlerAt(p);
        UpdateHover(st.hover, handler, st.data);
        return Raycast(p) != nullptr;
    }
    // With the threshold at 10, a press at (100, 100) moved to (106, 108) has travelled exactly 10
    // and starts the drag.
    if (!st.dragging && (p - st.data.pressPosition).Length() >= dragThreshold) {
        st.dragging = st.data.dragging = true;
        if (GameObject* dragger = st.drag.get()) {
            // The drag belongs to a scroll area (or slider) now: the pressed button lets go and won't click.
            if (GameObject* pressed = st.press.get(); pressed && pressed != dragger) {
                SendTo(pressed, Handles, [&](Component* c) { c->OnPointerUp(st.data); });
                st.press.reset();
            }
            SendTo(dragger, Drags, [&](Component* c) { c->OnBeginDrag(st.data); });
        }
    }
    // The move that crosses the threshold therefore sends OnBeginDrag and then OnDrag. Without a
    // drag target, SendTo does nothing.
    if (st.dragging) SendTo(st.drag.get(), Drags, [&](Component* c) { c->OnDrag(st.data); });
    UpdateHover(st.hover, HandlerAt(p), st.data);
    return true;
}

bool UIPointer::Up(int pointerId, Vec2 p) {
    auto it = States().find(pointerId);
    if (it == States().end() || !it->second.down) return false;
    State st = it->second; // handlers may press again (tests) while this one finishes
    // Cleared before any handler runs, so a second Up for this pointer from inside one returns
    // false instead of releasing twice.
    it->second.down = false;
    st.data.delta = p - st.data.screenPosition;
    st.data.screenPosition = p;
    GameObject* handlerHere = HandlerAt(p);
    if (GameObject* pressed = st.press.get()) {
        SendTo(pressed, Handles, [&](Component* c) { c->OnPointerUp(st.data); });
        // A click needs the release to be over the same handling object; sliding off a button
        // before letting go cancels it.
        if (pressed == handlerHere)
            SendTo(pressed, Handles, [&](Component* c) { c->OnPointerClick(st.data); });
    }
    if (st.dragging) SendTo(st.drag.get(), Drags, [&](Component* c) { c->OnEndDrag(st.data); });
    // Looked up afresh because a handler may have called Reset, which would leave the iterator
    // dangling.
    State& live = States()[pointerId];
    live.press.reset();
    live.drag.reset();
    live.dragging = false;
    // A finger leaves the screen; the mouse stays where it is.
    UpdateHover(live.hover, pointerId == 0 ? handlerHere : nullptr, st.data);
    return true;
}

bool UIPointer::Scroll(Vec2 p, float wheelDelta) {
    Graphic* hit = Raycast(p);
    if (!hit) return false;
    GameObject* target = FindUp(hit->gameObject(), Scrolls);
    SendTo(target, Scrolls, [&](Component* c) { c->OnScroll(wheelDelta); });
    // True even if nothing here scrolls: the result says whether the wheel was over UI.
    return true;
}

namespace {
// The bridge from the engine's pointer model to the static dispatcher. It keeps nothing (the pointers'
// states are the engine's), so one serves every engine.
struct CanvasPointerHandler : UIPointerHandler {
    bool OnUIPointerPress(const PointerEventData& d) override {
        return UIPointer::Down(d.pointerId, d.screenPosition);
    }
    bool OnUIPointerMove(const PointerEventData& d) override {
        return UIPointer::Move(d.pointerId, d.screenPosition);
    }
    bool OnUIPointerRelease(const PointerEventData& d) override {
        return UIPointer::Up(d.pointerId, d.screenPosition);
    }
    bool OnUIPointerWheel(Vec2 screenPx, float delta) override { return UIPointer::Scroll(screenPx, delta); }
};
} // namespace

void UIPointer::InstallInEngine() {
    // The input is given this object's address, so it has to outlive the call.
    static CanvasPointerHandler handler;
    if (!Engine::Exists()) return;
    PointerInput& input = Engine::Get().pointer();
    if (input.uiHandler() != &handler) input.SetUIHandler(&handler);
}

bool UIPointer::IsPointerOverUI(int pointerId) {
    auto it = States().find(pointerId);
    // Hovering does not count: it takes a press that began on UI and has not been released.
    return it != States().end() && it->second.down;
}

} // namespace eng
