/*
 * Checks when the engine calls component hooks, when destroyed objects really go, and how scenes
 * replace each other. Components append their hook names to one shared list, and the tests compare
 * that list after stepping whole frames. Some effects come at once, such as Awake on an active
 * object or OnDisable on deactivation, while Start, Update and the end of a destroyed object need
 * a frame. The scene tests register builder functions by name or index and look at which objects
 * exist after a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/pointer_input.h"
#include "engine/scene.h"

using namespace eng;

namespace {
// Shared by the recording components, in call order. The fixture clears it before a test, so that
// calls from an earlier one do not count.
std::vector<std::string> g_calls;

// Writes its tag and the hook's name for each call, so one list shows the order both within a
// component and between several.
struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// The engine is a member, so each test gets a fresh world.
struct Fixture : ::testing::Test {
    Engine engine;
    void SetUp() override { g_calls.clear(); }
};
} // namespace

using ObjectLifecycle = Fixture;

TEST_F(ObjectLifecycle, RunsAwakeEnableStartUpdateDisableDestroyInOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    engine.StepFrames(2);
    Destroy(go);
    // The five calls are Awake, OnEnable, Start and two Updates; Destroy itself has added none.
    EXPECT_EQ(g_calls.size(), 5u) << "destroy waits for the end of the frame";
    engine.StepFrames(1);
    // The third Update belongs to the frame after Destroy was called: the object still takes part
    // in that frame and is removed at its end.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update",
                                                 "r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(ObjectLifecycle, InactiveObjectWaitsForAwakeUntilActivated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // Added to an inactive object, the component gets no hook at all, not even Awake, until the
    // object is activated.
    go->AddComponent<Recorder>();
    engine.StepFrames(1);
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    engine.StepFrames(1);
    // OnDisable is called inside SetActive: the list is compared without another frame.
    go->SetActive(false);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable"}));
}

TEST_F(ObjectLifecycle, DeactivatingAParentDisablesTheSubtreeButNotInactiveChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    GameObject* off = GameObject::Create("off", parent->transform());
    off->SetActive(false);
    child->AddComponent<Recorder>("c");
    off->AddComponent<Recorder>("off");
    // Drops the calls made while building, so that only the effect of the parent's change is left.
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // Deactivating a parent leaves the child's own flag alone. That flag is what brings the child
    // back with its parent and keeps the other one off.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(g_calls.back(), "c.OnEnable");
    EXPECT_FALSE(off->activeInHierarchy());
}

TEST_F(ObjectLifecycle, UpdateAndLateUpdateReachOnlyTheirComponentsInCreationOrderFrameAfterFrame) {
    // The world drops a component from a hook's list once its call reaches the empty default: one with
    // only the other hook, or none, must not take a neighbour's place or drop out of the other list.
    struct Early : Component {
        void Update() override { g_calls.push_back("early.Update"); }
    };
    struct Late : Component {
        void LateUpdate() override { g_calls.push_back("late.LateUpdate"); }
    };
    struct Both : Component {
        void Update() override { g_calls.push_back("both.Update"); }
        void LateUpdate() override { g_calls.push_back("both.LateUpdate"); }
    };
    // An empty component and one with a single hook stand between the others, so removing them
    // from a list could shift a neighbour if it were done wrongly.
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Early>();
    go->AddComponent<Component>();
    go->AddComponent<Late>();
    auto* sleeper = GameObject::Create("b")->AddComponent<Both>();
    sleeper->SetEnabled(false); // not started: joins both lists in its creation place once it is
    go->AddComponent<Both>();
    // Every Update of a frame comes before the first LateUpdate, even across components of the
    // same object.
    const std::vector<std::string> frame{"early.Update", "both.Update", "late.LateUpdate", "both.LateUpdate"};
    // More than one frame is needed: components leave a list during the first, and a mistake there
    // would show in the next.
    for (int i = 0; i < 3; ++i) {
        g_calls.clear();
        engine.StepFrames(1);
        EXPECT_EQ(g_calls, frame) << "frame " << i;
    }
    // Created before the last component but started only now. It must come ahead of it in both
    // lists, although the two identical tags show only that both run.
    sleeper->SetEnabled(true);
    g_calls.clear();
    engine.StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"early.Update", "both.Update", "both.Update",
                                                 "late.LateUpdate", "both.LateUpdate", "both.LateUpdate"}));
}

TEST_F(ObjectLifecycle, SleepersUntilAFingerWakeInTheirCreationPlace) {
    // Tiles sleep while no finger is down; woken, they must update where they were made, before the
    // components made after them, however late each fell asleep.
    struct Sleeper : Component {
        std::string tag;
        // The count drops before it is tested, so 0 falls asleep in the first frame without a
        // finger and 3 in the fourth.
        int awakeFrames = 0; // frames it stays on the list with no finger
        explicit Sleeper(std::string t, int stay) : tag(std::move(t)), awakeFrames(stay) {}
        void Update() override {
            if (Input::touchCount() > 0)
                g_calls.push_back(tag);
            else if (--awakeFrames < 0)
                SleepUntilPointerDown();
        }
    };
    struct Steady : Component {
        void Update() override {
            if (Input::touchCount() > 0) g_calls.push_back("awake");
        }
    };
    // The names tell how late each one falls asleep, not when it was made: the late sleeper is
    // created first and must therefore be called first.
    GameObject::Create("late")->AddComponent<Sleeper>("late-sleeper", 3);
    GameObject::Create("awake")->AddComponent<Steady>();
    GameObject::Create("early")->AddComponent<Sleeper>("early-sleeper", 0);
    // Six frames are enough for both sleepers to be asleep before the finger comes down.
    engine.StepFrames(6);
    g_calls.clear();
    engine.pointer().Press(1, {10, 10});
    // The press must wake them in time for this very frame, since only one is stepped before the
    // order is compared.
    engine.StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late-sleeper", "awake", "early-sleeper"}));
    engine.pointer().Release(1, {10, 10});
}

TEST_F(ObjectLifecycle, ConstructionScopeDefersAwakeUntilTheTreeIsBuilt) {
    struct NeedsField : Component {
        int* field = nullptr;
        int seen = -1;
        // Reads the field once, so seen shows whether the field was already set when Awake ran.
        void Awake() override { seen = field ? *field : -1; }
    };
    int value = 42;
    NeedsField* c;
    {
        ConstructionScope scope;
        GameObject* go = GameObject::Create("t");
        c = go->AddComponent<NeedsField>();
        c->field = &value;
        // Still -1 with the field set: Awake has not run while the scope is open. It runs as the
        // scope closes, and seen is then 42.
        EXPECT_EQ(c->seen, -1);
    }
    EXPECT_EQ(c->seen, 42);
}

TEST_F(ObjectLifecycle, RefsReadEmptyOnlyAfterTheDestroyIsFlushed) {
    GameObject* go = GameObject::Create("a");
    GameObject* child = GameObject::Create("b", go->transform());
    auto* rec = child->AddComponent<Recorder>();
    Ref<GameObject> ref = go->ref();
    // References to the child's component must empty as well, because destroying an object takes
    // its children and their components along.
    Ref<Recorder> cref = rec->ref<Recorder>();
    Destroy(go);
    EXPECT_TRUE(ref) << "still alive within the frame";
    engine.StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(ObjectLifecycle, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::Create("a");
    auto* rec = go->AddComponent<Recorder>();
    Destroy(rec);
    engine.StepFrames(1);
    // Only the component is gone; go is still valid and can be asked for it.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

TEST_F(ObjectLifecycle, DelayedDestroyHappensAfterTheGameTimeHasPassed) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref = go->ref();
    Destroy(go, 0.5f);
    // 0.45 s is just short of the 0.5 s delay, and the next 0.1 s brings the total to 0.55 s, just
    // past it.
    engine.AdvanceSeconds(0.45);
    EXPECT_TRUE(ref);
    engine.AdvanceSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST(SceneLoading, LoadingDestroysTheOldSceneButKeepsSurvivors) {
    Engine engine;
    int builtB = 0;
    SceneManager::Register("A", [] {
        GameObject::Create("inA");
        // Marked to outlive the scene that made it, so it must still be found after B has replaced
        // A.
        DontDestroyOnLoad(GameObject::Create("manager"));
    });
    SceneManager::Register("B", [&] {
        ++builtB;
        GameObject::Create("inB");
    });
    SceneManager::LoadScene("A");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    engine.StepFrames(1);
    SceneManager::LoadScene("B");
    engine.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    EXPECT_NE(GameObject::Find("manager"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    EXPECT_EQ(builtB, 1);
}

TEST(SceneLoading, AsyncLoadSwitchesOnALaterFrameAndWaitsForPermission) {
    Engine engine;
    SceneManager::Register("A", [] { GameObject::Create("inA"); });
    SceneManager::Register("B", [] { GameObject::Create("inB"); });
    SceneManager::LoadScene("A");
    auto op = SceneManager::LoadSceneAsync("B");
    // Withheld before the first frame, since the load could otherwise finish during the steps
    // below.
    op->allowSceneActivation = false;
    engine.StepFrames(5);
    EXPECT_FALSE(op->isDone);
    // A load held back stays at 0.9 and reaches its end only with permission, so code waiting for
    // a progress of 1 before giving it would wait for ever.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    engine.StepFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

// Scenes at explicit build indices: LoadScene(int) finds them whatever the registration order; an
// index held by another scene is refused, a free or unknown index loads nothing, both with an error.
TEST(SceneLoading, BuildIndicesAreExplicitAndLoadByNumber) {
    Engine engine;
    LogCapture captured;
    SceneManager::Register(
        "Second", [] { GameObject::Create("in2"); }, 1);
    SceneManager::Register(
        "First", [] { GameObject::Create("in0"); }, 0);
    SceneManager::Register(
        "Later", [] {}, 3);
    // Ordered by index and not by registration. Index 2 is free and appears as an empty name, so
    // that positions in the list still match the indices.
    EXPECT_EQ(SceneManager::SceneNames(), (std::vector<std::string>{"First", "Second", "", "Later"}));
    EXPECT_EQ(SceneManager::BuildIndexOf("Second"), 1);
    EXPECT_EQ(SceneManager::BuildIndexOf("Missing"), -1);

    SceneManager::Register(
        "Intruder", [] {}, 1);
    EXPECT_EQ(SceneManager::BuildIndexOf("Intruder"), -1);
    EXPECT_TRUE(captured.Contains("it holds \"Second\""));

    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_NE(GameObject::Find("in2"), nullptr);
    // A gap inside the list, an index past its end and a negative one: each must leave the active
    // scene as it was and log one error.
    for (int missing : {2, 4, -1}) {
        SceneManager::LoadScene(missing);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    }
    EXPECT_EQ(captured.Count("no scene at build index"), 3);

    // Registering a name again at another index moves it there.
    SceneManager::Register(
        "Later", [] { GameObject::Create("in2b"); }, 2);
    // The scene has left index 3, so the list ends at 2 and has no gap any more.
    EXPECT_EQ(SceneManager::SceneNames(), (std::vector<std::string>{"First", "Second", "Later"}));
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
}
