/*
 * Drives the pointer input with presses, moves and releases and checks which colliders hear of
 * them, and in what order. Test objects write their mouse events to one shared log; a frame is
 * stepped, and the log is taken and compared as a whole, so a missing, extra or misplaced event
 * fails. A fake canvas stands in front of the world to consume events, and the last tests read the
 * per-frame input state and the screen-to-world hook.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/pointer_input.h"

using namespace eng;

namespace {
// Shared by the logging components, so it keeps the order of events across different objects.
// SetUp empties it because it outlives a single test.
std::vector<std::string> g_log;

struct MouseLog : Component {
    std::function<void(const std::string&)> react; // runs after the event is logged
    void Note(const char* what) {
        g_log.push_back(name() + "." + what);
        // Runs last, so the event is in the log even when the reaction disables or destroys the
        // object that received it.
        if (react) react(what);
    }
    void OnMouseDown() override { Note("Down"); }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseUpAsButton() override { Note("Click"); }
    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseExit() override { Note("Exit"); }
};

// Consumes everything inside one screen rectangle, like a button or a blocker.
struct FakeCanvas : UIPointerHandler {
    Rect area;
    int presses = 0, releases = 0;
    bool Over(const PointerEventData& d) const {
        // The edges themselves do not count as inside.
        return d.screenPosition.x > area.x && d.screenPosition.x < area.x + area.w &&
               d.screenPosition.y > area.y && d.screenPosition.y < area.y + area.h;
    }
    bool OnUIPointerPress(const PointerEventData& d) override {
        // Counted whether or not the press is consumed, so the total tells how often the handler
        // was asked.
        ++presses;
        return Over(d);
    }
    bool OnUIPointerMove(const PointerEventData& d) override { return Over(d); }
    bool OnUIPointerRelease(const PointerEventData& d) override {
        ++releases;
        return Over(d);
    }
};

constexpr int kFinger = 7;

struct Pointer : ::testing::Test {
    Engine engine;
    // Must stay below engine: members are initialised in the order they are declared, and this
    // binds to a part of the engine.
    PointerInput& input = engine.pointer();
    void SetUp() override { g_log.clear(); }

    // A tile-like object: a plain touch collider on the root and a cover-detector trigger child.
    BoxCollider2D* Tile(const std::string& name, Vec3 pos) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition(pos);
        go->AddComponent<MouseLog>();
        auto* touch = go->AddComponent<BoxCollider2D>(Vec2{1, 1});
        GameObject* detector = GameObject::Create(name + "Detector", go->transform());
        detector->transform()->SetLocalPosition({0, 0, -5}); // nearer than the tile, yet never hit
        detector->AddComponent<MouseLog>();
        // Reaches 1 unit from the centre where the tile reaches 0.5. It has its own log, so a
        // wrong hit would show up as an event named after the detector.
        detector->AddComponent<BoxCollider2D>(Vec2{2, 2}, Vec2{}, true);
        return touch;
    }
    MouseLog* LogOf(BoxCollider2D* c) { return c->gameObject()->GetComponent<MouseLog>(); }
    // Takes the log and leaves it empty, so a check sees just the events since the previous call.
    std::vector<std::string> Frame() {
        engine.StepFrames(1);
        return std::exchange(g_log, {});
    }
};

using Log = std::vector<std::string>;
} // namespace

TEST_F(Pointer, ReleaseOverThePressedColliderClicksButASlideOffOnlyLiftsIt) {
    Tile("a", {0, 0});
    input.Press(kFinger, {0.2f, 0});
    input.Release(kFinger, {0.3f, 0});
    EXPECT_EQ(Frame(), (Log{"a.Enter", "a.Down", "a.Click", "a.Up", "a.Exit"}));

    input.Press(kFinger, {0.2f, 0});
    // The tile ends at x = 0.5, so this leaves it while the finger is still down. The exit comes
    // now, but the press stays with the tile until the release.
    input.Move(kFinger, {3, 0});
    EXPECT_EQ(Frame(), (Log{"a.Enter", "a.Down", "a.Exit"}));
    input.Release(kFinger, {3, 0});
    EXPECT_EQ(Frame(), (Log{"a.Up"})) << "up goes to the collider that got the down, wherever released";
}

TEST_F(Pointer, FingerSlidingAcrossTwoCollidersEntersAndExitsEachInTurn) {
    Tile("a", {0, 0});
    // Covers x from 1 to 2, while a ends at 0.5; 0.75 therefore hits neither.
    Tile("b", {1.5f, 0});
    input.Move(kFinger, {0, 0}); // a finger that is not down does not exist
    EXPECT_EQ(Frame(), Log{});
    input.Press(kFinger, {0, 0});
    input.Move(kFinger, {0.4f, 0});
    input.Move(kFinger, {0.75f, 0}); // the gap between them
    input.Move(kFinger, {1.5f, 0});
    input.Release(kFinger, {1.5f, 0});
    EXPECT_EQ(Frame(), (Log{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.Up", "b.Exit"}))
        << "a press that starts on one and ends on another clicks neither";
}

TEST_F(Pointer, MouseHoversWithoutAPress) {
    Tile("a", {0, 0});
    input.Move(PointerInput::kMouse, {0, 0});
    EXPECT_EQ(Frame(), (Log{"a.Enter"}));
    // The hover began with the move, so the press adds no second Enter.
    input.Press(PointerInput::kMouse, {0, 0});
    input.Release(PointerInput::kMouse, {0, 0});
    EXPECT_EQ(Frame(), (Log{"a.Down", "a.Click", "a.Up"})) << "the mouse stays over it after the release";
    input.Move(PointerInput::kMouse, {5, 5});
    EXPECT_EQ(Frame(), (Log{"a.Exit"}));
}

TEST_F(Pointer, NearestPointerColliderWinsAndTriggersOnlyWhenTheyOptIn) {
    Tile("back", {0, 0, 2});
    // Covers x from -0.2 to 0.8, so the press at 0.2 lies on both tiles and depth decides: z 1 is
    // nearer than z 2.
    BoxCollider2D* front = Tile("front", {0.3f, 0, 1});
    input.Press(kFinger, {0.2f, 0});
    input.Release(kFinger, {0.2f, 0});
    EXPECT_EQ(Frame(), (Log{"front.Enter", "front.Down", "front.Click", "front.Up", "front.Exit"}))
        << "the detectors in front are triggers and catch nothing";

    front->SetEnabled(false); // a covered tile's touch is off
    auto* detector = GameObject::Find("backDetector")->GetComponent<BoxCollider2D>();
    // This detector sits at z 2 - 5 = -3. The front one, at -4, is nearer and still enabled, but
    // it has not opted in and is passed over.
    detector->receivesPointer = true;
    input.Press(kFinger, {0.2f, 0});
    EXPECT_EQ(Frame(), (Log{"backDetector.Enter", "backDetector.Down"}));
}

TEST_F(Pointer, ConsumedEventsDoNotReachTheWorld) {
    Tile("a", {0, 0});
    FakeCanvas canvas;
    // Ends at x = -1 + 0.8 = -0.2. The tile starts at -0.5, so -0.3 lies on both and 0.3 on the
    // tile alone.
    canvas.area = {-1, -1, 0.8f, 2}; // a button over the left part of the tile
    input.SetUIHandler(&canvas);

    input.Press(kFinger, {-0.3f, 0});
    input.Release(kFinger, {-0.3f, 0});
    EXPECT_EQ(Frame(), Log{}) << "a press on a button does not tap the tile behind it";
    EXPECT_EQ(canvas.presses, 1);

    input.Press(kFinger, {0.3f, 0});
    input.Move(kFinger, {-0.3f, 0}); // onto the button: off the tile
    // The canvas consumes this release, so there is no click, yet the tile that got the down still
    // gets its up.
    input.Release(kFinger, {-0.3f, 0});
    EXPECT_EQ(Frame(), (Log{"a.Enter", "a.Down", "a.Exit", "a.Up"})) << "downs and ups stay paired";

    // The canvas is a local and is destroyed before the fixture's engine, so it is taken out while
    // it still exists.
    input.RemoveUIHandler(&canvas);
    input.Press(kFinger, {-0.3f, 0});
    EXPECT_EQ(Frame(), (Log{"a.Enter", "a.Down"}));
    // The press at 0.3 was counted although it was not consumed; the one after the removal was
    // not.
    EXPECT_EQ(canvas.presses, 2);
}

TEST_F(Pointer, HandlersMaySwitchOffOrDestroyCollidersDuringDispatch) {
    BoxCollider2D* a = Tile("a", {0, 0});
    BoxCollider2D* b = Tile("b", {1.5f, 0});
    // A click switches the collider off (the tile flies away): its OnMouseUp is not sent.
    LogOf(a)->react = [&](const std::string& what) {
        if (what == "Click") a->SetEnabled(false);
    };
    // Leaving b destroys it and switches the next hover target off.
    BoxCollider2D* c = Tile("c", {3, 0});
    LogOf(b)->react = [&](const std::string& what) {
        if (what == "Exit") {
            // The object is destroyed in the middle of a move, when b has been left and c has not
            // yet been entered.
            Destroy(b->gameObject());
            c->gameObject()->SetActive(false);
        }
    };
    input.Press(kFinger, {0, 0});
    input.Release(kFinger, {0, 0});
    input.Press(kFinger, {1.5f, 0});
    input.Move(kFinger, {3, 0});
    // Returns to where b was. It is already marked for destruction, so neither this move nor the
    // release reaches it.
    input.Move(kFinger, {1.5f, 0});
    input.Release(kFinger, {1.5f, 0});
    EXPECT_EQ(Frame(), (Log{"a.Enter", "a.Down", "a.Click", "b.Enter", "b.Down", "b.Exit"}))
        << "no exit from the collider switched off by the click, no event for c, none for b once "
           "destroyed";
    EXPECT_EQ(GameObject::Find("b"), nullptr);

    // A press whose collider is destroyed before the release is forgotten.
    BoxCollider2D* d = Tile("d", {6, 0});
    input.Press(kFinger, {6, 0});
    EXPECT_EQ(Frame(), (Log{"d.Enter", "d.Down"}));
    Destroy(d->gameObject());
    // Lets the destroy take effect while the finger is still down, so the release finds no
    // collider to report to.
    engine.StepFrames(1);
    input.Release(kFinger, {6, 0});
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(Pointer, InputReportsButtonEdgesTouchCountAndPositionPerFrame) {
    input.Press(PointerInput::kMouse, {10, 20});
    engine.StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1) << "the held mouse counts as one touch";
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
    // No new input: the down edge lasts one frame, while the held state stays.
    engine.StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));

    // A finger joins the held mouse. The touch count rises to 2, but button 0 was already down and
    // gets no second edge.
    input.Press(3, {50, 60});
    input.Wheel(2);
    engine.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "already down";
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 2}));

    // Both pointers lift before the same frame, which leaves nothing holding button 0.
    input.Release(PointerInput::kMouse, {10, 20});
    input.Release(3, {50, 60});
    engine.StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0}));

    input.Press(4, {1, 2}); // a tap within one frame
    input.Release(4, {1, 2});
    engine.StepFrames(1);
    // Both edges are reported for the one frame although the button is no longer held at its end;
    // otherwise a quick tap would be lost.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{1, 2})) << "the first finger drives the mouse position";
}

TEST_F(Pointer, ScreenPixelsReachTheWorldThroughTheCameraHook) {
    Tile("a", {2, -3});
    // Maps pixel (200, 300) to (2, -3), the centre of the tile; y changes sign because it grows
    // downwards on the screen.
    input.SetScreenToWorld([](Vec2 px) { return Vec2{px.x / 100, -px.y / 100}; });
    input.Press(kFinger, {200, 300});
    EXPECT_EQ(Frame(), (Log{"a.Enter", "a.Down"}));
}
