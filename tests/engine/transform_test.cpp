/*
 * Checks how transforms combine along a parent chain and what a change of parent keeps or alters.
 * Each test creates its own Engine before any object, builds a small hierarchy, then changes a
 * parent or a local value and reads back world positions, sibling order, active state or the
 * change version.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"

using namespace eng;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
} // namespace

TEST(Transform, WorldPositionComposesParentScaleRotationAndOffset) {
    Engine engine;
    GameObject* p = GameObject::Create("p");
    p->transform()->SetLocalPosition({1, 2, 0});
    p->transform()->SetLocalScale({2, 2, 1});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* c = GameObject::Create("c", p->transform());
    c->transform()->SetLocalPosition({1, 0, 5});
    // Scale first, then rotation, then offset: (1, 0, 5) scales to (2, 0, 5), turns 90 degrees to
    // (0, 2, 5) and moves to (1, 4, 5).
    ExpectNear(c->transform()->position(), {1, 4, 5});
    p->transform()->SetLocalPosition({0, 0, 0});
    ExpectNear(c->transform()->position(), {0, 2, 5}); // the cache follows a parent's change
    c->transform()->SetPosition({3, 3, 0});
    ExpectNear(c->transform()->position(), {3, 3, 0});
}

TEST(Transform, SetParentKeepsTheWorldPlaceAndSiblingOrderIsEditable) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({5, 0, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({7, 1, 0});
    b->transform()->SetParent(a->transform());
    ExpectNear(b->transform()->position(), {7, 1, 0});
    // The local position is recomputed to hold the world place: 7 - 5 = 2.
    ExpectNear(b->transform()->localPosition(), {2, 1, 0});
    GameObject* c = GameObject::Create("c", a->transform());
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(a->transform()->Find("b"), b->transform());
    EXPECT_EQ(GameObject::Find("a/b"), b);
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
    Engine engine;
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* b = GameObject::Create("b");
    b->transform()->SetParent(off->transform());
    EXPECT_FALSE(b->activeInHierarchy());
    // Moves b up to the level of "off", out of the inactive branch; b's own active flag was never
    // touched.
    b->transform()->SetParent(off->transform()->parent());
    EXPECT_TRUE(b->activeInHierarchy());
}

TEST(Transform, ASetOfTheSameBitsIsNoChangeButMinusZeroIs) {
    Engine engine;
    Transform* t = GameObject::Create("t")->transform();
    t->SetLocalPosition({1, 2, 0});
    const unsigned v = t->changeVersion();
    t->SetLocalPosition({1, 2, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles({0, 0, 0});
    EXPECT_EQ(t->changeVersion(), v);
    // -0.0f == 0.0f is true, so only a comparison of bits sees this change, and signbit is needed
    // to check it.
    t->SetLocalPosition({1, 2, -0.0f});
    EXPECT_NE(t->changeVersion(), v);
    EXPECT_TRUE(std::signbit(t->localPosition().z));
}
