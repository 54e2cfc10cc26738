// Sorting, camera mapping and the draw commands of sprite renderers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/pointer_input.h"
#include "engine/screen.h"
#include "engine/sorting_layers.h"
#include "engine/sprite_renderer.h"

using namespace eng;

namespace {
// Gives each test a fresh engine, a 540 x 960 screen and a tagged main camera. An orthographic
// size of 11.04 is half the visible height, so 960 pixels cover 22.08 units, about 43.48 pixels
// per unit.
struct WorldDrawing : ::testing::Test {
    Engine engine;
    Camera* camera = nullptr;
    std::shared_ptr<const Sprite> square; // 100 x 100 px = 1 x 1 world unit
    void SetUp() override {
        Screen::SetSize(540, 960);
        // Listed from back to front: Floor1 is drawn first and Default last, which is why a sprite
        // on Move comes before one on Default.
        SortingLayers::Set({"Floor1", "Floor2", "Hover", "Move", "Default"});
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 11.04f;
        square = Sprites::CreateGenerated("test/square", Bitmap(100, 100, Color::White()));
    }
    SpriteRenderer* AddSprite(const std::string& name, const std::string& layer, int order, Vec3 pos = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = square;
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        // Order 420 gives alpha 0.92 and order -5 gives 0.495. Keep orders above -500, since a
        // sprite with alpha 0 is not drawn, and at most 500, so that alpha stays within 1.
        r->color = Color(1, 1, 1, 0.5f + order / 1000.0f); // tells the commands apart
        return r;
    }
    // The sprite commands of a frame (the background fill comes first).
    std::vector<DrawCommand> Frame() {
        DrawList list;
        DrawPasses::Build(list);
        EXPECT_GE(list.size(), 1u);
        // Needs an enabled camera, because without one the frame has no background command to
        // skip.
        return {list.commands().begin() + 1, list.commands().end()};
    }
};
} // namespace

// Sprites are added in a different order from the one expected. The layer outranks the order:
// Floor2 at -5 still comes after Floor1 at 420.
TEST_F(WorldDrawing, SortsByLayerThenOrderThenCreation) {
    AddSprite("move", "Move", 0);
    AddSprite("floor2", "Floor2", -5);
    AddSprite("floor1-high", "Floor1", 420);
    AddSprite("floor1-low-first", "Floor1", 380);
    AddSprite("floor1-low-second", "Floor1", 380);
    auto cmds = Frame();
    // Asserted, not just expected, because the lines below index into the vector.
    ASSERT_EQ(cmds.size(), 5u);
    // floor1-low-first and -second share layer and order: creation decides; both have alpha 0.88.
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.88f);
    EXPECT_FLOAT_EQ(cmds[1].color.a, 0.88f);
    EXPECT_FLOAT_EQ(cmds[2].color.a, 0.92f);  // Floor1, 420
    EXPECT_FLOAT_EQ(cmds[3].color.a, 0.495f); // Floor2, -5
    EXPECT_FLOAT_EQ(cmds[4].color.a, 0.5f);   // Move
}

TEST_F(WorldDrawing, EqualKeysKeepCreationOrder) {
    SpriteRenderer* first = AddSprite("first", "Hover", 7);
    // Equal orders give equal alphas, which could not reveal a swapped pair, so each sprite gets a
    // colour of its own.
    first->color = Color(1, 0, 0, 1);
    SpriteRenderer* second = AddSprite("second", "Hover", 7);
    second->color = Color(0, 1, 0, 1);
    auto cmds = Frame();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(cmds[1].color, Color(0, 1, 0, 1));
}

TEST_F(WorldDrawing, UnknownLayerLogsOnceAndDrawsAsDefault) {
    LogCapture log;
    AddSprite("default", "Default", 0);
    AddSprite("typo", "Flor1", 0);
    AddSprite("move", "Move", 0);
    // The unknown layer is met in two frames, so a count of 1 below shows that the message is not
    // repeated for each frame.
    Frame();
    auto cmds = Frame();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.5f); // move: below Default
    EXPECT_EQ(log.Count("Flor1"), 1);
}

TEST_F(WorldDrawing, HiddenRenderersDrawNothing) {
    AddSprite("inactive", "Default", 1)->gameObject()->SetActive(false);
    AddSprite("disabled", "Default", 2)->SetEnabled(false);
    AddSprite("transparent", "Default", 3)->color.a = 0;
    AddSprite("empty", "Default", 4)->sprite = nullptr;
    // The camera sees about 6.21 units to either side of its centre, so a unit square at x = 100
    // is far outside and gets no command.
    AddSprite("offscreen", "Default", 5, {100, 0, 0});
    EXPECT_TRUE(Frame().empty());
}

TEST_F(WorldDrawing, CameraMapsWorldToScreenAndBack) {
    camera->transform()->SetPosition({1, -2, -10});
    // The screen height spans twice the orthographic size; the width follows from the aspect, 540
    // / 960 = 0.5625.
    float ppu = 960 / (2 * 11.04f);
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), ppu);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    Vec3 centre = camera->WorldToScreenPoint({1, -2, 0});
    EXPECT_FLOAT_EQ(centre.x, 270);
    EXPECT_FLOAT_EQ(centre.y, 480);
    // One unit right of and above the camera: about (313.48, 436.52) in pixels, as screen y grows
    // downwards.
    Vec3 upRight = camera->WorldToScreenPoint({2, -1, 0});
    EXPECT_FLOAT_EQ(upRight.x, 270 + ppu);
    EXPECT_FLOAT_EQ(upRight.y, 480 - ppu); // world up is screen up
    // Two opposite corners and a fractional pixel go to the world and back, so an error in either
    // direction of the mapping that the other does not undo shows up.
    for (Vec2 px : {Vec2{0, 0}, Vec2{540, 960}, Vec2{123.5f, 777.25f}}) {
        Vec3 w = camera->ScreenToWorldPoint(px);
        Vec3 back = camera->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, px.x, 1e-3);
        EXPECT_NEAR(back.y, px.y, 1e-3);
    }
    // The visible width at 9:16 and size 11.04.
    EXPECT_NEAR(camera->ScreenToWorldPoint({540, 0}).x - camera->ScreenToWorldPoint({0, 0}).x, 12.42f, 1e-3);
}

TEST_F(WorldDrawing, MainCameraPrefersTheTaggedOne) {
    GameObject* other = GameObject::Create("Other");
    auto* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    // A disabled camera is passed over even when it carries the tag; the untagged one then takes
    // its place, and with both disabled there is no main camera.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    DrawList list;
    DrawPasses::Build(list);
    EXPECT_EQ(list.size(), 0u) << "no camera, no world";
}

TEST_F(WorldDrawing, QuadFollowsTransformPositionScaleRotationAndFlips) {
    camera->backgroundColor = Color::Hex(0x102030);
    SpriteRenderer* r = AddSprite("tile", "Default", 0, {1, 2, 0});
    // The x scale doubles the width. The negative y scale must not give a negative height: dst.h
    // stays one unit tall and the mirroring is carried by flipY instead.
    r->transform()->SetLocalScale({2, -1, 1});
    r->transform()->SetLocalEulerAngles({0, 0, 30});
    r->flipX = true;
    DrawList list;
    DrawPasses::Build(list);
    ASSERT_EQ(list.size(), 2u);
    const DrawCommand& bg = list.commands()[0];
    EXPECT_EQ(bg.dst, (Rect{0, 0, 540, 960}));
    EXPECT_EQ(bg.color, Color::Hex(0x102030));
    EXPECT_TRUE(bg.texture.empty());
    const DrawCommand& c = list.commands()[1];
    float ppu = camera->pixelsPerUnit();
    EXPECT_EQ(c.texture, "test/square");
    EXPECT_NEAR(c.dst.w, 2 * ppu, 1e-3);
    EXPECT_NEAR(c.dst.h, ppu, 1e-3);
    // World (1, 2) with the camera at the origin lands at about (313.48, 393.04). The centre is
    // compared because rotation leaves it in place.
    EXPECT_NEAR(c.dst.Center().x, 270 + ppu, 1e-3);
    EXPECT_NEAR(c.dst.Center().y, 480 - 2 * ppu, 1e-3);
    EXPECT_FLOAT_EQ(c.rotation, -30) << "counter-clockwise in the world is clockwise negative on screen";
    EXPECT_TRUE(c.flipX);
    EXPECT_TRUE(c.flipY) << "a negative y scale mirrors vertically";
}

TEST_F(WorldDrawing, DrawSizeOverridesTheSpriteSize) {
    SpriteRenderer* r = AddSprite("face", "Default", 0);
    // The size is in world units: 1.2 units are about 52.17 pixels, where the 100-pixel sprite
    // alone would give 43.48.
    r->size = {1.2f, 1.2f};
    auto cmds = Frame();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_NEAR(cmds[0].dst.w, 1.2f * camera->pixelsPerUnit(), 1e-3);
}

TEST_F(WorldDrawing, DescribeNamesSpriteLayerOrderAndAlpha) {
    SpriteRenderer* r = AddSprite("icon", "Floor2", 401);
    nlohmann::json entry;
    r->Describe(entry);
    EXPECT_EQ(entry["sprite"], "test/square");
    EXPECT_EQ(entry["sortingLayer"], "Floor2");
    EXPECT_EQ(entry["sortingOrder"], 401);
    // AddSprite derived this alpha from the order: 0.5 + 401 / 1000.
    EXPECT_NEAR(entry["alpha"].get<float>(), 0.901f, 1e-6);
}

// The test never hands the camera to the pointer, yet the pointer follows the camera's new
// position. The screen centre maps to the camera at (3, 0), and the top edge lies 11.04 units
// above it.
TEST_F(WorldDrawing, CameraTeachesThePointerItsScreenToWorldMapping) {
    camera->transform()->SetPosition({3, 0, -10});
    Vec2 w = engine.pointer().ScreenToWorld({270, 480});
    EXPECT_NEAR(w.x, 3, 1e-4);
    EXPECT_NEAR(w.y, 0, 1e-4);
    Vec2 top = engine.pointer().ScreenToWorld({270, 0});
    EXPECT_NEAR(top.y, 11.04f, 1e-3);
}
