#pragma once
// 2D colliders: an axis-aligned box in the world that takes part in trigger overlaps and pointer hits
// while its component is enabled and its object active.
#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

class Physics2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Triggers report overlaps; a pair reports only when at least one of the two is a trigger.
    bool isTrigger = false;
    // Lets a trigger catch the pointer too; plain colliders always do (cover detectors must not).
    bool receivesPointer = false;

    // Whether pointer events hit this collider: plain colliders, or triggers that opt in.
    bool catchesPointer() const { return !isTrigger || receivesPointer; }

    // Local offset of the box centre from the object's origin (local units, scaled with the object).
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // World box (lower-left corner and size, world units), computed from the transform now.
    virtual Rect worldBounds() const = 0;
    // Whether the world point lies strictly inside the box (edges do not count).
    bool OverlapPoint(Vec2 worldPoint) const;
    // Registered with the physics world (enabled, awake, object active).
    bool registered() const { return proxy_ >= 0; }
    // Creation order within the engine; breaks ties deterministically.
    std::uint64_t creationId() const { return creationId_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void Describe(nlohmann::json& entry) const override;

protected:
    Collider2D();
    // Subclasses call this when their shape changes, so the next step re-tests the collider.
    void ShapeChanged();

private:
    friend class Physics2D;
    Vec2 offset_;
    int proxy_ = -1; // index of this collider's entry in Physics2D, -1 while not registered
    std::uint64_t creationId_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {}, bool trigger = false);

    // Box size in local units (multiplied by the object's |lossy scale|).
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

    // Rotated boxes count as the axis-aligned box around them.
    Rect worldBounds() const override;
    void Describe(nlohmann::json& entry) const override;

private:
    Vec2 size_{1, 1};
};

} // namespace eng
