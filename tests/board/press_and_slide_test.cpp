// Press and slide on the board: a press released on its own tile takes it once; one that ends on
// another tile or off the board takes neither. The same for a finger, a script's mouse that jumps to
// the press, and a window's mouse that was already over the tile when its button went down.
#include "board_fixture.h"

#include "engine/pointer_input.h"

namespace {

enum class Pointer { Finger, JumpingMouse, HoveringMouse };
enum class Gesture { ReleaseOnItsTile, SlideToAnother, SlideOffTheBoard, SlideToAnotherAndBack };

struct Case {
    Pointer pointer;
    Gesture gesture;
    bool takesTheFirst;
};

const char* Name(Pointer p) {
    return p == Pointer::Finger ? "finger" : p == Pointer::JumpingMouse ? "script mouse" : "window mouse";
}

class PressAndSlideTest : public BoardTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PressAndSlideTest, OnlyAReleaseOnThePressedTileTakesIt) {
    const Case c = GetParam();
    SCOPED_TRACE(Name(c.pointer));
    StartPlaying(Level({Row(3)}, {1}));
    ItemTile* a = Tiles()[0];
    ItemTile* b = Tiles()[1];
    auto at = [](ItemTile* t) {
        eng::Vec3 p = t->transform()->position();
        return eng::Vec2{p.x, p.y};
    };
    const int id = c.pointer == Pointer::Finger ? 1 : eng::PointerInput::kMouse;
    eng::PointerInput& input = engine->pointer();
    if (c.pointer == Pointer::HoveringMouse) { // the mouse moves onto the tile, then its button goes down
        input.Move(id, at(a));
        engine->StepFrames(1);
    }
    input.Press(id, at(a));
    engine->StepFrames(1);
    EXPECT_TRUE(a->isHover) << "the pressed tile is enlarged";
    eng::Vec2 end = at(a);
    switch (c.gesture) {
    case Gesture::ReleaseOnItsTile:
        break;
    case Gesture::SlideToAnother:
        end = at(b);
        break;
    case Gesture::SlideOffTheBoard:
        end = {at(a).x, at(a).y + 5};
        break;
    case Gesture::SlideToAnotherAndBack:
        input.Move(id, at(b));
        engine->StepFrames(1);
        EXPECT_TRUE(b->isHover);
        EXPECT_FALSE(a->isHover);
        break;
    }
    input.Move(id, end);
    engine->StepFrames(1);
    input.Release(id, end);
    engine->StepFrames(1);
    Advance(0.3);
    EXPECT_EQ(board->listItemSlots.size(), c.takesTheFirst ? 1u : 0u);
    EXPECT_EQ(a->itemTileState != Config::ITEMTILE_STATE::FLOOR, c.takesTheFirst);
    EXPECT_EQ(b->itemTileState, Config::ITEMTILE_STATE::FLOOR) << "the tile slid onto is never taken";
    for (ItemTile* t : Tiles())
        EXPECT_FALSE(t->isHover) << "no tile stays enlarged";
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (Pointer p : {Pointer::Finger, Pointer::JumpingMouse, Pointer::HoveringMouse})
        for (auto [g, takes] :
             {std::pair{Gesture::ReleaseOnItsTile, true}, std::pair{Gesture::SlideToAnother, false},
              std::pair{Gesture::SlideOffTheBoard, false}, std::pair{Gesture::SlideToAnotherAndBack, true}})
            cases.push_back({p, g, takes});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const char* pointers[] = {"Finger", "ScriptMouse", "WindowMouse"};
    const char* gestures[] = {"ReleaseOnItsTile", "SlideToAnother", "SlideOffTheBoard",
                              "SlideToAnotherAndBack"};
    return std::string(pointers[static_cast<int>(info.param.pointer)]) +
           gestures[static_cast<int>(info.param.gesture)];
}

INSTANTIATE_TEST_SUITE_P(Gestures, PressAndSlideTest, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
