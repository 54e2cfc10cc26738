/*
 * Places objects in a tree and works out their world position, rotation and scale from local
 * values only when asked. A setter stores the local value and MarkDirty flags the branch below it;
 * the next read of a world value runs UpdateWorld, which refreshes the ancestors first. Only the z
 * angle is carried from parent to child. A transform is listed either among its parent's children
 * or, through its owner, among the world's roots, and SetParent moves it between the two.
 */
#include "engine/transform.h"

#include <algorithm>
#include <cstring>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "world.h"

namespace eng {
namespace {
// Change stamps only ever meet stamps of the same world, so each thread counts its own.
thread_local unsigned t_version = 0;
// An axis scaled to 0 has no inverse; 0 keeps infinities and NaN out of the local values.
float SafeDiv(float a, float b) {
    return b == 0 ? 0 : a / b;
}
// Compares bytes, not numbers: the same NaN counts as unchanged, while 0 and -0 count as
// different.
bool SameBits(const Vec3& a, const Vec3& b) {
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}
} // namespace

const std::string& Transform::name() const {
    return owner_->name;
}

// The stamp is taken before the early return, so changeVersion reports every change, even when
// nobody has read the world values in between.
void Transform::MarkDirty() {
    version_ = ++t_version;
    // Already dirty: descendants are too, and watchers were told when it became dirty.
    if (worldDirty_) return;
    worldDirty_ = true;
    if (owner_->transformWatchers_ > 0) owner_->NotifyTransformChanged();
    for (Transform* c : children_)
        c->MarkDirty();
}

// A change higher up need not restamp descendants that are already dirty, so the newest stamp on
// the way to the root counts: own 5 and parent 9 give 9.
unsigned Transform::changeVersion() const {
    unsigned v = version_;
    for (const Transform* p = parent_; p; p = p->parent_)
        v = std::max(v, p->version_);
    return v;
}

void Transform::UpdateWorld() const {
    // A clean transform has clean ancestors, because parents are refreshed first and MarkDirty
    // reaches down the whole branch. That is why this flag alone is enough to stop on.
    if (!worldDirty_) return;
    if (parent_) {
        parent_->UpdateWorld();
        // Scale comes first, then rotation, then the parent's position. With the parent at x 10,
        // scale 2 and no rotation, a local x of 3 lands at 16.
        Vec2 scaled{localPosition_.x * parent_->worldScale_.x, localPosition_.y * parent_->worldScale_.y};
        Vec2 r = Mathf::Rotate(scaled, parent_->worldRotationZ_);
        worldPosition_ = {parent_->worldPosition_.x + r.x, parent_->worldPosition_.y + r.y,
                          parent_->worldPosition_.z + localPosition_.z * parent_->worldScale_.z};
        worldRotationZ_ = parent_->worldRotationZ_ + localEuler_.z;
        worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotationZ_ = localEuler_.z;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
}

// A value set again bit for bit changes nothing: no dirty marks down the tree, no collider re-tests
// (the slot bar's tweens set most of its entries where they already are).
void Transform::SetLocalPosition(Vec3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalEulerAngles(Vec3 d) {
    if (SameBits(d, localEuler_)) return;
    localEuler_ = d;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    MarkDirty();
}

Vec3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}
void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}
// The x and y angles are the local ones; z is the sum along the parents and is not wrapped to one
// turn.
Vec3 Transform::eulerAngles() const {
    UpdateWorld();
    return {localEuler_.x, localEuler_.y, worldRotationZ_};
}
void Transform::SetEulerAngles(Vec3 d) {
    // With the parent at 30 degrees, asking for 45 stores a local z of 15.
    float parentZ = parent_ ? parent_->eulerAngles().z : 0;
    SetLocalEulerAngles({d.x, d.y, d.z - parentZ});
}
Vec3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    UpdateWorld();
    Vec2 r = Mathf::Rotate({local.x * worldScale_.x, local.y * worldScale_.y}, worldRotationZ_);
    return {worldPosition_.x + r.x, worldPosition_.y + r.y, worldPosition_.z + local.z * worldScale_.z};
}
// Undoes TransformPoint in reverse order: position, rotation, scale. On an axis with scale 0 the
// result is 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    UpdateWorld();
    Vec3 d = world - worldPosition_;
    Vec2 r = Mathf::Rotate(d.xy(), -worldRotationZ_);
    return {SafeDiv(r.x, worldScale_.x), SafeDiv(r.y, worldScale_.y), SafeDiv(d.z, worldScale_.z)};
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
    if (!list) {
        // For a root, counts the roots of the same scene that come before it; roots of other
        // scenes are passed over.
        int i = 0;
        for (GameObject* r : Engine::Get().world().roots()) {
            if (r == owner_) return i;
            if (r->sceneId() == owner_->sceneId()) ++i;
        }
        return 0;
    }
    auto it = std::find(list->begin(), list->end(), this);
    return static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return; // roots keep creation order
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // The index is a place in the list without this transform: in A, B, C, moving A to 1 gives B,
    // A, C. Out-of-range values go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// A transform counts as its own child here, which is how SetParent also refuses a transform as its
// own parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Each part of a path like "arm/hand" names a direct child. If several children share the name,
// the next is tried when the rest of the path fails under the first. Destroyed objects are passed
// over at each level.
Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name != head || c->owner_->IsDestroyed()) continue;
        if (slash == std::string::npos) return c;
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// Only unlinks and refreshes the active state. The caller has to give the transform its new place
// and mark it dirty, as SetParent does.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
    owner_->RefreshActiveInHierarchy();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("engine", "SetParent would make " + name() + " its own ancestor; ignored");
        return;
    }
    World& world = Engine::Get().world();
    bool wasActive = owner_->activeInHierarchy();
    // World values and scene are read now, while the old parent still defines them.
    Vec3 worldPos = position();
    float worldRot = eulerAngles().z;
    Vec3 worldScale = lossyScale();
    int scene = owner_->sceneId();

    if (parent_)
        DetachFromParent();
    else
        world.RemoveRoot(owner_);
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
    } else {
        owner_->sceneId_ = scene;
        world.AddRoot(owner_);
    }
    owner_->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        if (newParent) {
            Vec3 ps = newParent->lossyScale();
            // Written straight to the fields so that the single MarkDirty below covers all three.
            // Without worldPositionStays the local values stay and the object moves with its new
            // parent.
            localPosition_ = newParent->InverseTransformPoint(worldPos);
            localEuler_.z = worldRot - newParent->eulerAngles().z;
            localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y),
                           SafeDiv(worldScale.z, ps.z)};
        } else {
            localPosition_ = worldPos;
            localEuler_.z = worldRot;
            localScale_ = worldScale;
        }
    }
    // Force a full recompute below this transform.
    worldDirty_ = false;
    // Needs the cleared flag above, as it would otherwise return before reaching the children and
    // watchers.
    MarkDirty();
    bool nowActive = owner_->activeInHierarchy();
    if (wasActive != nowActive) world.PropagateActive(owner_, nowActive);
}

} // namespace eng
