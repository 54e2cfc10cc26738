/*
 * Lets a script drive and inspect the running game. Objects are located in screen pixels through
 * their UI rectangle or the main camera, pointer events are fed into the engine's pointer input,
 * and Tap steps frames so that the game reacts to them. Dump writes the object tree and the named
 * values as JSON, giving positions both in surface pixels and in reference pixels, which do not
 * depend on the surface size.
 */
#include "engine/harness.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/named_values.h"
#include "engine/pointer_input.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "world.h"

namespace eng {

Vec2 Harness::ReferenceToScreen(Vec2 reference) {
    // Each axis scales by itself. On a 540 x 960 surface the reference point (540, 960) becomes
    // (270, 480), given a reference of 1080 x 1920.
    return {reference.x * Screen::width() / kReferenceWidth,
            reference.y * Screen::height() / kReferenceHeight};
}

Vec2 Harness::ScreenToReference(Vec2 screenPx) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A surface without size would mean dividing by zero, so the answer is (0, 0).
    if (w <= 0 || h <= 0) return {};
    return {screenPx.x * kReferenceWidth / w, screenPx.y * kReferenceHeight / h};
}

Rect Harness::ScreenToReference(Rect screenPx) {
    // Both corners are converted and then subtracted, so the size is scaled by the same factors as
    // the position.
    Vec2 a = ScreenToReference(Vec2{screenPx.x, screenPx.y});
    Vec2 b = ScreenToReference(Vec2{screenPx.x + screenPx.w, screenPx.y + screenPx.h});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Gives a rectangle to UI elements, and to other objects only if they have a collider and a main
// camera exists. On false, screenPx is left as it was.
bool Harness::ScreenRectOf(const GameObject* object, Rect& screenPx) {
    if (!object) return false;
    if (object->GetComponent<RectTransform>()) {
        screenPx = UI::ScreenRectOf(object);
        return true;
    }
    Collider2D* collider = object->GetComponent<Collider2D>();
    Camera* cam = Camera::main();
    if (!collider || !cam) return false;
    Rect b = collider->worldBounds();
    Vec3 p = cam->WorldToScreenPoint({b.x, b.y, 0});
    Vec3 q = cam->WorldToScreenPoint({b.x + b.w, b.y + b.h, 0});
    // World y points up and screen y down, so the lower world corner lands at the larger screen y.
    // Corners at (100, 300) and (200, 250) give x 100, y 250, width 100, height 50.
    screenPx = {std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
    return true;
}

bool Harness::ScreenPositionOf(const GameObject* object, Vec2& screenPx) {
    if (!object) return false;
    if (object->GetComponent<RectTransform>()) {
        screenPx = UI::ScreenRectOf(object).Center();
        return true;
    }
    // No collider is needed here, so an object can have a tap point while ScreenRectOf finds no
    // rectangle for it.
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vec3 p = cam->WorldToScreenPoint(object->transform()->position());
    screenPx = {p.x, p.y};
    return true;
}

void Harness::Press(Vec2 px, int id) {
    Engine::Get().pointer().Press(id, px);
}
void Harness::Move(Vec2 px, int id) {
    Engine::Get().pointer().Move(id, px);
}
void Harness::Release(Vec2 px, int id) {
    Engine::Get().pointer().Release(id, px);
}

void Harness::Tap(Engine& engine, Vec2 px) {
    // The pointer arrives before it presses, and a frame runs between press and release so that
    // the game sees them in separate frames. The second frame lets it handle the release.
    Move(px);
    Press(px);
    engine.StepFrames(1);
    Release(px);
    engine.StepFrames(1);
}

bool Harness::TapObject(Engine& engine, const std::string& nameOrPath) {
    GameObject* go = GameObject::Find(nameOrPath);
    Vec2 px;
    if (!go || !ScreenPositionOf(go, px)) {
        Log::Error("harness", "no object \"" + nameOrPath + "\" to tap");
        return false;
    }
    // The far edges still count as on screen: x equal to the width passes. Without this check, a
    // tap outside the surface would be reported as done.
    if (px.x < 0 || px.y < 0 || px.x > Screen::width() || px.y > Screen::height()) {
        Log::Error("harness", "\"" + nameOrPath + "\" is off screen");
        return false;
    }
    Tap(engine, px);
    return true;
}

namespace {
nlohmann::json Pair(Vec2 v) {
    return {v.x, v.y};
}
nlohmann::json Box(Rect r) {
    return {r.x, r.y, r.w, r.h};
}

nlohmann::json Describe(GameObject* go) {
    nlohmann::json e;
    e["path"] = go->path();
    e["name"] = go->name;
    e["active"] = go->activeInHierarchy();
    if (!go->tag.empty() && go->tag != "Untagged") e["tag"] = go->tag;
    Vec3 p = go->transform()->position();
    e["position"] = {p.x, p.y, p.z};
    Vec2 px;
    // Inactive objects are still listed, but without screen fields, so a script cannot take a tap
    // point from something that is not shown.
    if (go->activeInHierarchy() && Harness::ScreenPositionOf(go, px)) {
        e["screen"] = Pair(px);
        e["tapPoint"] = Pair(Harness::ScreenToReference(px));
    }
    Rect r;
    if (go->activeInHierarchy() && Harness::ScreenRectOf(go, r)) {
        // A UI element's RectTransform describes its own screenRect.
        if (!go->GetComponent<RectTransform>()) e["screenRect"] = Box(r);
        e["referenceRect"] = Box(Harness::ScreenToReference(r));
    }
    // Each component writes its own fields; a name two of them share would hide one of them.
    for (auto& c : go->components()) {
        // Each component fills an object of its own, so a clash is noticed before anything is
        // overwritten. That covers the keys set above as well: a component describing "name" does
        // not replace the object's name.
        nlohmann::json fields = nlohmann::json::object();
        c->Describe(fields);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (e.contains(it.key())) {
                Log::Error("harness", "two components of " + go->path() + " describe \"" + it.key() +
                                          "\"; the first is kept");
                continue;
            }
            e[it.key()] = it.value();
        }
    }
    return e;
}
void Walk(GameObject* go, nlohmann::json& out) {
    // The list is flat, with a parent before its children; the tree can be read back from each
    // entry's path.
    out.push_back(Describe(go));
    for (Transform* child : go->transform()->children())
        Walk(child->gameObject(), out);
}
} // namespace

nlohmann::json Harness::Dump() {
    nlohmann::json dump;
    dump["scene"] = SceneManager::ActiveSceneName();
    dump["screen"] = {Screen::width(), Screen::height()};
    dump["reference"] = {kReferenceWidth, kReferenceHeight};
    // Every inner pair starts with a string, so nlohmann::json builds an object keyed by those
    // strings, not an array of arrays.
    dump["units"] = {
        {"screen", "surface pixels, origin top left, y down: screen, screenRect"},
        {"reference", "reference pixels of a 1080 x 1920 screen, origin top left, y down: tapPoint, "
                      "referenceRect, and the script's tap, press, move and release"},
        {"position", "world units, y up"},
        {"rect", "[x, y, width, height]"},
    };
    nlohmann::json objects = nlohmann::json::array();
    // A root already marked destroyed is left out together with everything below it.
    for (GameObject* root : Engine::Get().world().roots())
        if (!root->IsDestroyed()) Walk(root, objects);
    dump["objects"] = std::move(objects);
    dump["values"] = NamedValues::Snapshot();
    return dump;
}

} // namespace eng
