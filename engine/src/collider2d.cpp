/*
 * Ties colliders to the physics system and works out a box's bounds in the world. A collider
 * registers when enabled and unregisters when disabled; in between, transform and shape changes
 * mark it as moved. The bounds are computed afresh from the transform on each call, so they need
 * no upkeep here.
 */
#include "engine/collider2d.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics2d.h"

namespace eng {

Collider2D::Collider2D() {
    if (Engine::Exists()) creationId_ = Engine::Get().physics().NextCreationId();
}

Collider2D::~Collider2D() {
    // Normally OnDisable has unregistered us; this covers a collider freed without it.
    if (proxy_ >= 0 && Engine::Exists()) Engine::Get().physics().Unregister(this);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    Rect b = worldBounds();
    // Strict comparisons: a point exactly on an edge is outside, and a box of zero width or height
    // contains no point.
    return p.x > b.x && p.x < b.x + b.w && p.y > b.y && p.y < b.y + b.h;
}

void Collider2D::Awake() {
    WatchTransform();
}

void Collider2D::OnEnable() {
    WatchTransform();
    Engine::Get().physics().Register(this);
}

void Collider2D::OnDisable() {
    Engine::Get().physics().Unregister(this);
}

void Collider2D::OnTransformChanged() {
    // A negative proxy_ means physics does not hold this collider, so there is nothing to mark.
    if (proxy_ >= 0) Engine::Get().physics().MarkMoved(this);
}

void Collider2D::ShapeChanged() {
    if (proxy_ >= 0 && Engine::Exists()) Engine::Get().physics().MarkMoved(this);
}

void Collider2D::Describe(nlohmann::json& entry) const {
    Rect b = worldBounds();
    entry["collider"] = {{"trigger", isTrigger}, {"enabled", enabled()}, {"bounds", {b.x, b.y, b.w, b.h}}};
}

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset, bool trigger) : size_(size) {
    SetOffset(offset);
    isTrigger = trigger;
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

Rect BoxCollider2D::worldBounds() const {
    const Transform* t = transform();
    if (!t) return {};
    Vec3 centre = t->TransformPoint(Vec3(offset()));
    Vec3 scale = t->lossyScale();
    // Absolute scale, so a mirrored object still gets a box of positive size.
    float w = size_.x * std::fabs(scale.x), h = size_.y * std::fabs(scale.y);
    float angle = t->eulerAngles().z * kDeg2Rad;
    float c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
    // Snap float noise so quarter turns give the exact swapped box.
    if (c < 1e-6f) c = 0;
    if (s < 1e-6f) s = 0;
    // Bounding box of the rotated box.
    float bw = w * c + h * s, bh = w * s + h * c;
    // A 4 by 2 box turned 90 degrees has c 0 and s 1, so bw is 2 and bh is 4; at 45 degrees both
    // are about 4.24. Half of each is taken off to get from the centre to the low corner.
    return {centre.x - bw / 2, centre.y - bh / 2, bw, bh};
}

void BoxCollider2D::Describe(nlohmann::json& entry) const {
    // The base goes first because it assigns the whole collider object and would wipe a size
    // written earlier.
    Collider2D::Describe(entry);
    entry["collider"]["size"] = {size_.x, size_.y};
}

} // namespace eng
