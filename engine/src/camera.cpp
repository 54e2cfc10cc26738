/*
 * Converts between screen pixels and world units and draws the world through the draw passes.
 * Enabling a camera puts it in the context's camera list and adds a pass; disabling or destroying
 * it undoes both. Each pass asks who is main as it runs, so with several cameras enabled only the
 * main one draws.
 */
#include "engine/camera.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/pointer_input.h"
#include "engine/screen.h"
#include "engine/world_renderer.h"
#include "engine_context.h"

namespace eng {
namespace {
std::vector<Camera*>& Enabled() {
    return Context().cameras;
}
void Forget(Camera* c) {
    auto& e = Enabled();
    e.erase(std::remove(e.begin(), e.end(), c), e.end());
}
// The pointer follows whichever camera is main at the time of each event.
Vec2 PointerToWorld(Vec2 px) {
    Camera* c = Camera::main();
    return c ? c->ScreenToWorldPoint(px).xy() : px;
}
} // namespace

Camera::~Camera() {
    Forget(this);
    if (passId_) DrawPasses::Remove(passId_);
}

float Camera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
}

float Camera::pixelsPerUnit() const {
    // The floor keeps a zero or negative size from dividing by zero or flipping the scale. The
    // size is half the visible height: 960 pixels at size 5 give 96 per unit.
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return Screen::height() / (2 * size);
}

Camera* Camera::main() {
    // The earliest enabled camera with the tag wins; without one, the earliest enabled camera
    // does.
    for (Camera* c : Enabled())
        if (c->gameObject() && c->gameObject()->tag == "MainCamera") return c;
    return Enabled().empty() ? nullptr : Enabled().front();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    WorldView v = WorldRenderer::ViewOf(*this);
    Vec2 p = v.ToScreen(world.xy());
    float camZ = transform() ? transform()->position().z : 0;
    return {p.x, p.y, world.z - camZ};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 px) const {
    WorldView v = WorldRenderer::ViewOf(*this);
    // Screen y grows downwards and world y upwards, hence the swapped subtraction. The middle
    // pixel maps to the view's centre.
    return {(px.x - v.screenW / 2) / v.pixelsPerUnit + v.center.x,
            (v.screenH / 2 - px.y) / v.pixelsPerUnit + v.center.y, 0};
}

void Camera::OnEnable() {
    // Forgetting first keeps a camera enabled twice from being listed twice.
    Forget(this);
    Enabled().push_back(this);
    if (passId_) DrawPasses::Remove(passId_);
    // The pass holds a bare this, so it must be removed before the camera is freed.
    passId_ = DrawPasses::Add(0, [this](DrawList& out) {
        if (Camera::main() == this) WorldRenderer::Draw(*this, out);
    });
    if (Engine::Exists()) Engine::Get().pointer().SetScreenToWorld(PointerToWorld);
}

void Camera::OnDisable() {
    Forget(this);
    if (passId_) DrawPasses::Remove(passId_);
    passId_ = 0;
}

void Camera::OnDestroy() {
    OnDisable();
}

void Camera::Describe(nlohmann::json& entry) const {
    entry["orthographicSize"] = orthographicSize;
    entry["main"] = Camera::main() == this;
}

} // namespace eng
