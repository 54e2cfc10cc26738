// Listeners bound to their owners: a dead owner's listener is never called and is dropped.
#include "engine/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"

using namespace eng;

namespace {
// Listeners append their name and the invoked value to a shared list, so one comparison shows who
// was called, in which order and with what. Owners are components on their own objects, and
// destroying the object is what ends a listener. The listener count is checked separately, because
// a dead listener can be skipped first and dropped only later.
struct Owner : Component {};

struct Events : ::testing::Test {
    Engine engine;
    Event<int> event;
    std::vector<std::string> calls;
    Owner* Make(const char* name) { return GameObject::Create(name)->AddComponent<Owner>(); }
    void Listen(OwnerLink owner, const std::string& name) {
        event.AddListener(owner, [this, name](int v) { calls.push_back(name + std::to_string(v)); });
    }
};
} // namespace

TEST_F(Events, ADeadOwnersListenerIsSkippedAndDropped) {
    Owner* a = Make("a");
    Owner* b = Make("b");
    Listen(a, "a");
    Listen(b, "b");
    // Added without an owner, this one outlives every destroy: it is the "run" entry in all three
    // invokes.
    event.AddListener([this](int v) { calls.push_back("run" + std::to_string(v)); });
    event.Invoke(1);
    Destroy(a->gameObject()); // deferred, yet already dead to its listeners
    event.Invoke(2);
    engine.StepFrames(1);
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "run1", "b2", "run2", "b3", "run3"}));
    EXPECT_EQ(event.ListenerCount(), 2);
}

TEST_F(Events, AnOwnerDestroyedByAnEarlierListenerIsNotCalledInTheSameInvoke) {
    Owner* victim = Make("victim");
    Owner* killer = Make("killer");
    // The killer is added before the victim and so runs first; in the other order the victim would
    // already have been called.
    event.AddListener(killer, [victim](int) { Destroy(victim->gameObject()); });
    Listen(victim, "victim");
    event.Invoke(1);
    EXPECT_TRUE(calls.empty());
    event.Invoke(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(event.ListenerCount(), 1) << "dropped at the next invoke";
}

TEST_F(Events, DeadListenersAreDroppedWhenOthersAreAddedEvenIfTheEventNeverFires) {
    for (int i = 0; i < 100; ++i) {
        Owner* o = Make("short-lived");
        Listen(o, "o");
        Destroy(o->gameObject());
        engine.StepFrames(1);
    }
    // Each add clears the dead listeners before it, so 100 rounds leave one: the last, with no
    // later add to clear it.
    EXPECT_EQ(event.ListenerCount(), 1) << "only the last, not yet replaced, is held";
}

TEST_F(Events, RemovingByIdStillWorks) {
    Owner* a = Make("a");
    int id = event.AddListener(a, [this](int) { calls.push_back("a"); });
    // Both listeners share one owner, so removal by id must take out the first and leave this one
    // to record "b1".
    Listen(a, "b");
    event.RemoveListener(id);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1"}));
}
