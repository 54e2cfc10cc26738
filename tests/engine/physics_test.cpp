#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics2d.h"

using namespace eng;

namespace {
std::vector<std::string> g_log;

// Writes "receiver+other" on begin and "receiver-other" on end; the other's name is read in the
// handler, so a report about a freed collider would crash under the sanitizers.
struct TriggerLog : Component {
    std::function<void(Collider2D*)> onEnter;
    void OnTriggerEnter2D(Collider2D* other) override {
        g_log.push_back(name() + "+" + other->name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D* other) override { g_log.push_back(name() + "-" + other->name()); }
};

struct Physics : ::testing::Test {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    void SetUp() override { g_log.clear(); }
    // Starts again from an empty world (one case of a table).
    void Fresh() {
        engine.reset();
        engine = std::make_unique<Engine>();
        g_log.clear();
    }

    BoxCollider2D* Box(const std::string& name, Vec3 pos, Vec2 size = {1, 1}, bool trigger = true,
                       Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(pos);
        go->AddComponent<TriggerLog>();
        return go->AddComponent<BoxCollider2D>(size, Vec2{}, trigger);
    }
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
    void Step() { engine->physics().Step(); }
};

using Log = std::vector<std::string>;
} // namespace

TEST_F(Physics, SwitchedOnColliderHearsOfExistingOverlapsAtTheNextStepOnBothSides) {
    Box("a", {0, 0});
    Step();
    BoxCollider2D* b = Box("b", {0.5f, 0});
    EXPECT_EQ(Take(), Log{}) << "no report inside the OnEnable that switched it on";
    Step();
    EXPECT_EQ(Take(), (Log{"a+b", "b+a"}));
    Step();
    EXPECT_EQ(Take(), Log{}) << "resting pairs report once";

    // Activation of an object created inactive works the same way.
    b->gameObject()->SetActive(false);
    Take();
    b->gameObject()->SetActive(true);
    engine->StepFrames(1);
    EXPECT_EQ(Take(), (Log{"a+b", "b+a"}));
}

TEST_F(Physics, SwitchingOffEndsPairsAtOnceWhileBothAreAlive) {
    struct Case {
        const char* how;
        std::function<void(BoxCollider2D*)> switchOff;
        bool flush; // the change takes effect in the frame's destroy flush
        Log expected;
    };
    const std::vector<Case> cases = {
        {"disable the collider", [](BoxCollider2D* c) { c->SetEnabled(false); }, false, {"a-b", "b-a"}},
        {"deactivate its object",
         [](BoxCollider2D* c) { c->gameObject()->SetActive(false); },
         false,
         {"a-b"}},
        {"deactivate a parent",
         [](BoxCollider2D* c) { c->transform()->parent()->gameObject()->SetActive(false); },
         false,
         {"a-b"}},
        {"destroy its object", [](BoxCollider2D* c) { Destroy(c->gameObject()); }, true, {"a-b"}},
        {"destroy the collider only", [](BoxCollider2D* c) { Destroy(c); }, true, {"a-b", "b-a"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.how);
        Fresh();
        Box("a", {0, 0});
        GameObject* holder = GameObject::Create("holder");
        BoxCollider2D* b = Box("b", {0.5f, 0}, {1, 1}, true, holder->transform());
        engine->StepFrames(1);
        Take();
        tc.switchOff(b);
        if (tc.flush) {
            EXPECT_EQ(Take(), Log{}) << "a destroy waits for the flush";
            engine->StepFrames(1);
        }
        EXPECT_EQ(Take(), tc.expected);
        EXPECT_EQ(engine->physics().pairCount(), 0u);
        engine->StepFrames(2);
        EXPECT_EQ(Take(), Log{});
    }
}

TEST_F(Physics, ReenabledColliderStartsWithNoRememberedPairs) {
    Box("a", {0, 0});
    BoxCollider2D* b = Box("b", {0.5f, 0});
    Box("c", {0, 0.5f});
    Step();
    Take();
    b->SetEnabled(false);
    b->transform()->SetLocalPosition({0.2f, 0.2f}); // moved while off: no report
    b->SetEnabled(true);
    EXPECT_EQ(Take(), (Log{"a-b", "b-a", "b-c", "c-b"}));
    Step();
    EXPECT_EQ(Take(), (Log{"a+b", "b+a", "b+c", "c+b"}));
    EXPECT_EQ(engine->physics().pairCount(), 3u);
}

TEST_F(Physics, MovementBeginsAndEndsPairsAndTouchingEdgesDoNotOverlap) {
    Box("a", {0, 0});
    GameObject* parent = GameObject::Create("parent");
    BoxCollider2D* b = Box("b", {1, 0}, {1, 1}, true, parent->transform());
    Step();
    EXPECT_EQ(Take(), Log{}) << "edges touching exactly";

    parent->transform()->SetLocalPosition({-0.01f, 0}); // the parent's move carries the child
    Step();
    EXPECT_EQ(Take(), (Log{"a+b", "b+a"}));

    b->transform()->SetLocalPosition({0, 1}); // corner touching corner
    Step();
    EXPECT_EQ(Take(), (Log{"a-b", "b-a"}));

    b->transform()->SetLocalPosition({40, 40}); // across many grid cells and back
    Step();
    b->transform()->SetLocalPosition({0.3f, 0.3f});
    Step();
    EXPECT_EQ(Take(), (Log{"a+b", "b+a"}));

    // A move seen by a query between steps, then the same place set again, still ends the pair.
    b->transform()->SetLocalPosition({5, 5});
    engine->physics().OverlapPoint({5, 5});
    b->transform()->SetLocalPosition({5, 5});
    Step();
    EXPECT_EQ(Take(), (Log{"a-b", "b-a"}));
    b->transform()->SetLocalPosition({5, 5}); // marked moved, box kept: nothing to report
    Step();
    EXPECT_EQ(Take(), Log{});
}

TEST_F(Physics, OnlyPairsWithATriggerReport) {
    Box("solid1", {0, 0}, {1, 1}, false);
    Box("solid2", {0.5f, 0}, {1, 1}, false);
    Box("trigger", {0, 0.5f}, {1, 1}, true);
    Step();
    EXPECT_EQ(Take(), (Log{"solid1+trigger", "trigger+solid1", "solid2+trigger", "trigger+solid2"}));
}

TEST_F(Physics, ReportsOfOneStepGoEndsFirstThenByCreationOrder) {
    BoxCollider2D* a = Box("a", {0, 0});
    Box("b", {0.5f, 0});
    Box("c", {5, 0});
    Box("d", {5.5f, 0});
    Step();
    Take();
    a->transform()->SetLocalPosition({5.2f, 0.2f}); // leaves b, meets c and d
    Step();
    EXPECT_EQ(Take(), (Log{"a-b", "b-a", "a+c", "c+a", "a+d", "d+a"}));
}

TEST_F(Physics, HandlerSwitchingOffAColliderMidDeliveryNeverSendsAnEndBeforeItsBegin) {
    BoxCollider2D* a = Box("a", {0, 0});
    Box("b", {0.2f, 0});
    BoxCollider2D* c = Box("c", {0, 0.2f});
    a->gameObject()->GetComponent<TriggerLog>()->onEnter = [&](Collider2D*) { c->SetEnabled(false); };
    Step();
    // a hears of b first and switches c off: c's pairs were never reported, so nobody hears of c.
    EXPECT_EQ(Take(), (Log{"a+b", "b+a"}));
    EXPECT_EQ(engine->physics().pairCount(), 1u);
}

TEST_F(Physics, WorldBoxFollowsScaleRotationAndOffset) {
    struct Case {
        Vec3 scale;
        float degrees;
        Vec2 offset;
        Rect expected;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1}, 0, {0, 0}, {9, 19.5f, 2, 1}},
        {{2, -1, 1}, 0, {0.5f, 0}, {9, 19.5f, 4, 1}}, // negative scale keeps the size positive
        {{1, 1, 1}, 90, {0, 0}, {9.5f, 19, 1, 2}},
        {{1, 1, 1}, 0, {1, 2}, {10, 21.5f, 2, 1}},
    };
    for (const Case& tc : cases) {
        GameObject* go = GameObject::Create("box");
        go->transform()->SetLocalPosition({10, 20});
        go->transform()->SetLocalScale(tc.scale);
        go->transform()->SetLocalEulerAngles({0, 0, tc.degrees});
        auto* box = go->AddComponent<BoxCollider2D>(Vec2{2, 1}, tc.offset);
        Rect r = box->worldBounds();
        EXPECT_NEAR(r.x, tc.expected.x, 1e-4f);
        EXPECT_NEAR(r.y, tc.expected.y, 1e-4f);
        EXPECT_NEAR(r.w, tc.expected.w, 1e-4f);
        EXPECT_NEAR(r.h, tc.expected.h, 1e-4f);
    }
}

TEST_F(Physics, OverlapPointListsNearestFirstAndLaterCreatedOnTop) {
    BoxCollider2D* far = Box("far", {0, 0, 5});
    BoxCollider2D* nearA = Box("nearA", {0, 0, -1});
    BoxCollider2D* nearB = Box("nearB", {0.1f, 0, -1});
    Box("elsewhere", {3, 0, -9});
    EXPECT_EQ(engine->physics().OverlapPoint({0.2f, 0}), (std::vector<Collider2D*>{nearB, nearA, far}));
    EXPECT_TRUE(engine->physics().OverlapPoint({-0.5f, 0}).empty()) << "edges do not contain";
    nearB->transform()->SetLocalPosition({9, 9, -1}); // moved without a Step: queries see it at once
    EXPECT_EQ(engine->physics().OverlapPoint({0.2f, 0}), (std::vector<Collider2D*>{nearA, far}));
    EXPECT_EQ(engine->physics().OverlapBox({0, 0}, {0.5f, 0.5f}), (std::vector<Collider2D*>{far, nearA}));
}

TEST_F(Physics, SmallCellsAndOversizedCollidersFindTheSamePairs) {
    for (float cell : {0.25f, 2.0f, 100.0f}) {
        SCOPED_TRACE(cell);
        Fresh();
        engine->physics().SetSettings({cell, 64});
        Box("huge", {0, 0}, {500, 500});
        BoxCollider2D* mover = Box("mover", {-300, 0});
        Box("tile", {3, 3}, {1.2f, 1.2f});
        engine->physics().Step();
        EXPECT_EQ(Take(), (Log{"huge+tile", "tile+huge"}));
        mover->transform()->SetLocalPosition({3.5f, 3.5f});
        engine->physics().Step();
        EXPECT_EQ(Take(), (Log{"huge+mover", "mover+huge", "mover+tile", "tile+mover"}));
        mover->transform()->SetLocalPosition({300, 0});
        engine->physics().Step();
        EXPECT_EQ(Take(), (Log{"huge-mover", "mover-huge", "mover-tile", "tile-mover"}));
    }
}

TEST_F(Physics, PlainCollidersMovedWhileNoTriggerIsOnAreFoundWhereTheyAreNow) {
    // With no trigger on, a moving plain collider's box is only worked out when something needs it.
    BoxCollider2D* p = Box("p", {0, 0}, {1, 1}, false);
    Step();
    p->transform()->SetLocalPosition({10, 0});
    Step();
    p->transform()->SetLocalPosition({20, 0});
    Step();
    EXPECT_EQ(engine->physics().OverlapPoint({20, 0}), (std::vector<Collider2D*>{p}));
    EXPECT_TRUE(engine->physics().OverlapPoint({0, 0}).empty());

    p->transform()->SetLocalPosition({30, 0}); // put off again, then a trigger comes where it is
    Step();
    BoxCollider2D* t = Box("t", {30.5f, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"p+t", "t+p"}));
    p->transform()->SetLocalPosition({40, 0}); // with a trigger on, moves are tested at once
    Step();
    EXPECT_EQ(Take(), (Log{"p-t", "t-p"}));

    t->SetEnabled(false);
    p->transform()->SetLocalPosition({30, 0});
    Step();
    t->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Log{"p+t", "t+p"}));

    // A collider made a trigger is filed as one when it next moves: it then pairs with plain ones.
    BoxCollider2D* q = Box("q", {50.5f, 0}, {1, 1}, false);
    t->SetEnabled(false);
    Take();
    p->isTrigger = true;
    p->transform()->SetLocalPosition({50, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"p+q", "q+p"}));
    q->transform()->SetLocalPosition({60, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"p-q", "q-p"}));
}
