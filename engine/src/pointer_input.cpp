/*
 * Turns queued raw pointer events into UI calls, collider mouse messages and per-frame state.
 * Press, Move, Release and Wheel only append to a queue; Dispatch clears the per-frame values and
 * applies the events in arrival order. A press, move or release that is acted on is offered to the
 * UI first, and colliders are hit-tested only if the UI did not consume it. Between events, an
 * entry in pointers_ remembers the hovered and the pressed collider as weak references, which are
 * locked and checked for registration before use.
 */
#include "engine/pointer_input.h"

#include "engine/key_input.h"

#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics2d.h"

namespace eng {
namespace {
enum class MouseEvent { Down, Up, UpAsButton, Enter, Exit };

// The cast is unchecked: it holds because hovered and downOn are only ever filled from a
// Collider2D. An expired reference gives null.
Collider2D* AsCollider(const std::shared_ptr<Component>& c) {
    return static_cast<Collider2D*>(c.get());
}

// Same audience as trigger reports: live components of an active object not marked for destruction.
void SendMouse(Collider2D* collider, MouseEvent which) {
    GameObject* go = collider->gameObject();
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
    auto comps = go->components(); // handlers may add or remove components
    for (auto& c : comps) {
        if (c->IsDestroyed()) continue;
        switch (which) {
        case MouseEvent::Down:
            c->OnMouseDown();
            break;
        case MouseEvent::Up:
            c->OnMouseUp();
            break;
        case MouseEvent::UpAsButton:
            c->OnMouseUpAsButton();
            break;
        case MouseEvent::Enter:
            c->OnMouseEnter();
            break;
        case MouseEvent::Exit:
            c->OnMouseExit();
            break;
        }
    }
}
} // namespace

PointerInput::PointerInput(PointerInputSettings settings) : settings_(settings) {}
PointerInput::~PointerInput() = default;

void PointerInput::Press(int pointerId, Vec2 screenPx) {
    queue_.push_back({Kind::Press, pointerId, screenPx, 0});
}
void PointerInput::Move(int pointerId, Vec2 screenPx) {
    queue_.push_back({Kind::Move, pointerId, screenPx, 0});
}
void PointerInput::Release(int pointerId, Vec2 screenPx) {
    queue_.push_back({Kind::Release, pointerId, screenPx, 0});
}
void PointerInput::Wheel(float delta) {
    queue_.push_back({Kind::Wheel, kMouse, {}, delta});
}

void PointerInput::SetScreenToWorld(std::function<Vec2(Vec2)> convert) {
    screenToWorld_ = std::move(convert);
}

Vec2 PointerInput::ScreenToWorld(Vec2 screenPx) const {
    return screenToWorld_ ? screenToWorld_(screenPx) : screenPx;
}

int PointerInput::touchCount() const {
    int n = 0;
    for (const auto& entry : pointers_)
        if (entry.second.down) ++n;
    return n;
}

bool PointerInput::pointerDown(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down;
}

Collider2D* PointerInput::hovered(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return nullptr;
    auto c = it->second.hovered.lock();
    Collider2D* collider = AsCollider(c);
    return collider && collider->registered() ? collider : nullptr;
}

void PointerInput::Dispatch() {
    // A press and release of a lone pointer within one dispatch leave both wentDown_ and wentUp_
    // set, although touchCount() is back to 0.
    wentDown_ = false;
    wentUp_ = false;
    playerPressed_ = false;
    scroll_ = 0;
    // Events queued by handlers during this dispatch wait for the next frame.
    std::vector<Raw> events = std::move(queue_);
    // A moved-from vector has no guaranteed content, so it is emptied before handlers can queue
    // into it.
    queue_.clear();
    for (const Raw& e : events)
        Apply(e);
}

PointerEventData PointerInput::MakeData(int pointerId, const Pointer& p, Vec2 delta) const {
    PointerEventData d;
    d.pointerId = pointerId;
    d.screenPosition = p.position;
    d.pressPosition = p.pressPosition;
    d.delta = delta;
    d.dragging = p.dragging;
    return d;
}

Collider2D* PointerInput::HitAt(Vec2 screenPx) {
    for (Collider2D* c : Engine::Get().physics().OverlapPoint(ScreenToWorld(screenPx)))
        if (c->catchesPointer()) return c;
    return nullptr;
}

void PointerInput::SetHover(Pointer& p, Collider2D* hit) {
    // This lock keeps the old collider alive through its exit handler, after p.hovered has been
    // reset.
    auto held = p.hovered.lock();
    Collider2D* current = AsCollider(held);
    // A collider switched off meanwhile is forgotten without an exit.
    if (current && !current->registered()) current = nullptr;
    if (current == hit) return;
    p.hovered.reset();
    if (current) SendMouse(current, MouseEvent::Exit);
    // The exit handler may have switched the new one off.
    if (hit && hit->registered()) {
        p.hovered = hit->weak_from_this();
        SendMouse(hit, MouseEvent::Enter);
    }
}

void PointerInput::Apply(const Raw& e) {
    if (e.kind == Kind::Wheel) {
        // Wheel steps add up over the dispatch, and the UI gets the position left by the events
        // queued before this one.
        scroll_ += e.wheel;
        if (ui_) ui_->OnUIPointerWheel(mousePosition_, e.wheel);
        return;
    }
    const bool isMouse = e.pointerId == kMouse;
    // Creates the entry on a pointer's first event. Handlers that call Press, Move or Release only
    // queue, so p stays valid while they run.
    Pointer& p = pointers_[e.pointerId];
    Vec2 delta = e.position - p.position;
    p.position = e.position;
    if (isMouse || e.pointerId == primaryFinger_) mousePosition_ = e.position;

    Kind kind = e.kind;
    if (kind == Kind::Press && p.down) kind = Kind::Move; // a repeated press is only a move
    if (kind == Kind::Release && !p.down) {
        // Drops the entry that the lookup above may just have created for a finger that is not
        // down.
        if (!isMouse) pointers_.erase(e.pointerId);
        return;
    }

    switch (kind) {
    case Kind::Press: {
        // Counted before p.down is set, so a second finger joining the first does not raise
        // wentDown_ again. Release counts after clearing it, so only the last pointer up raises
        // wentUp_.
        if (touchCount() == 0) wentDown_ = true;
        if (e.pointerId != KeyInput::kKeyPointer) playerPressed_ = true;
        p.down = true;
        p.pressPosition = e.position;
        p.dragging = false;
        if (!isMouse && primaryFinger_ < 0) {
            primaryFinger_ = e.pointerId;
            mousePosition_ = e.position;
        }
        bool consumed = ui_ && ui_->OnUIPointerPress(MakeData(e.pointerId, p, delta));
        Collider2D* hit = consumed ? nullptr : HitAt(e.position);
        SetHover(p, hit); // a finger arrives: enter before down
        p.downOn.reset();
        // The enter handler may have switched the collider off; it then gets no down, and no up
        // later.
        if (hit && hit->registered()) {
            p.downOn = hit->weak_from_this();
            SendMouse(hit, MouseEvent::Down);
        }
        break;
    }
    case Kind::Move: {
        if (!p.down && !isMouse) return; // fingers exist only while down
        // Set before the UI call so the UI sees it in the same event. With a threshold of 10, a
        // distance of exactly 10 is no drag but 10.5 is, and moving back does not end it.
        if (p.down && (e.position - p.pressPosition).Length() > settings_.dragThresholdPx) p.dragging = true;
        bool consumed = ui_ && ui_->OnUIPointerMove(MakeData(e.pointerId, p, delta));
        SetHover(p, consumed ? nullptr : HitAt(e.position));
        break;
    }
    case Kind::Release: {
        p.down = false;
        if (touchCount() == 0) wentUp_ = true;
        bool consumed = ui_ && ui_->OnUIPointerRelease(MakeData(e.pointerId, p, delta));
        Collider2D* hit = consumed ? nullptr : HitAt(e.position);
        // The pressed collider gets the up wherever the release happens, but UpAsButton only if it
        // is also the one hit now. UpAsButton goes first and may switch the collider off, hence
        // the second check.
        auto downHeld = p.downOn.lock();
        p.downOn.reset();
        Collider2D* downOn = AsCollider(downHeld);
        if (downOn && downOn->registered()) {
            if (downOn == hit) SendMouse(downOn, MouseEvent::UpAsButton);
            if (downOn->registered()) SendMouse(downOn, MouseEvent::Up);
        }
        if (isMouse) {
            SetHover(p, consumed ? nullptr : HitAt(e.position)); // handlers may have moved things
        } else {
            SetHover(p, nullptr); // the finger lifts off whatever it was over
            // Must follow SetHover, which still uses p; from here on p is dangling and only e may
            // be read.
            pointers_.erase(e.pointerId);
            if (primaryFinger_ == e.pointerId) {
                // Another finger still down takes over as primary; mousePosition_ jumps to it only
                // at that finger's next event.
                primaryFinger_ = -1;
                for (const auto& entry : pointers_)
                    if (entry.first != kMouse && entry.second.down) {
                        primaryFinger_ = entry.first;
                        break;
                    }
            }
        }
        break;
    }
    case Kind::Wheel:
        break;
    }
}

} // namespace eng
