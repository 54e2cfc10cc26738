#pragma once
// Position, rotation and scale of a scene object within its parent; children in sibling order.
// Rotation is kept as Euler angles in degrees; the 2D world composes the z angle only.
#include <string>
#include <vector>

#include "engine/math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    const std::string& name() const;

    // Local values, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World values (cached, recomputed when this transform or an ancestor changes).
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 eulerAngles() const; // x, y as local; z composed through the parents
    void SetEulerAngles(Vec3 degrees);
    Vec3 lossyScale() const;

    // Local point -> world point and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Hierarchy. SetParent keeps the world position by default (like moving a node in an editor).
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // Descendant by "name" or "a/b/c" path; nullptr when absent.
    Transform* Find(const std::string& path) const;
    Transform* root();

    // Bumped on every change of this transform or an ancestor; lets caches notice movement.
    unsigned changeVersion() const;

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void UpdateWorld() const;
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};

    mutable bool worldDirty_ = true;
    mutable Vec3 worldPosition_;
    mutable float worldRotationZ_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable unsigned version_ = 0;
};

} // namespace eng
