#include "engine/harness.h"

#include <functional>

#include "engine/camera.h"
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
    return {reference.x * Screen::width() / kReferenceWidth,
            reference.y * Screen::height() / kReferenceHeight};
}

bool Harness::ScreenPositionOf(const GameObject* object, Vec2& screenPx) {
    if (!object) return false;
    if (object->GetComponent<RectTransform>()) {
        screenPx = UI::ScreenRectOf(object).Center();
        return true;
    }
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
    if (px.x < 0 || px.y < 0 || px.x > Screen::width() || px.y > Screen::height()) {
        Log::Error("harness", "\"" + nameOrPath + "\" is off screen");
        return false;
    }
    Tap(engine, px);
    return true;
}

namespace {
nlohmann::json Describe(GameObject* go) {
    nlohmann::json e;
    e["path"] = go->path();
    e["active"] = go->activeInHierarchy();
    if (!go->tag.empty() && go->tag != "Untagged") e["tag"] = go->tag;
    Vec3 p = go->transform()->position();
    e["position"] = {p.x, p.y, p.z};
    Vec2 px;
    if (go->activeInHierarchy() && Harness::ScreenPositionOf(go, px)) e["screen"] = {px.x, px.y};
    for (auto& c : go->components())
        c->Describe(e);
    return e;
}
void Walk(GameObject* go, nlohmann::json& out) {
    out.push_back(Describe(go));
    for (Transform* child : go->transform()->children())
        Walk(child->gameObject(), out);
}
} // namespace

nlohmann::json Harness::Dump() {
    nlohmann::json dump;
    dump["scene"] = SceneManager::ActiveSceneName();
    dump["screen"] = {Screen::width(), Screen::height()};
    nlohmann::json objects = nlohmann::json::array();
    for (GameObject* root : Engine::Get().world().roots())
        if (!root->IsDestroyed()) Walk(root, objects);
    dump["objects"] = std::move(objects);
    dump["values"] = NamedValues::Snapshot();
    return dump;
}

} // namespace eng
