// The harness dump: every component's fields under their own names, and places in both units.
#include <nlohmann/json.hpp>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/harness.h"
#include "engine/log.h"
#include "engine/ui_fixture.h"

using namespace eng;

namespace {
const nlohmann::json* EntryOf(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}
} // namespace

TEST_F(UITest, AButtonAndItsCanvasGroupEachKeepTheirOwnFields) {
    int errors = 0;
    int sink = Log::AddSink([&](LogLevel level, const std::string&, const std::string&) {
        if (level == LogLevel::Error) ++errors;
    });
    int clicks = 0;
    Button* b = ButtonAt("btnUndo", {}, {200, 100}, &clicks);
    CanvasGroup* group = b->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    b->interactable = false; // the end of a level turns the button off; its group stays on

    nlohmann::json dump = Harness::Dump();
    const nlohmann::json* e = EntryOf(dump, "Canvas/btnUndo");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ((*e)["interactable"], false);
    EXPECT_EQ((*e)["groupInteractable"], true);
    EXPECT_EQ((*e)["groupAlpha"], 0.5f);
    EXPECT_EQ((*e)["alpha"], 1.0f); // the image's own colour
    EXPECT_EQ((*e)["name"], "btnUndo");

    // The group off and the button on: a tap does nothing, and the button says so.
    b->interactable = true;
    group->interactable = false;
    dump = Harness::Dump();
    EXPECT_EQ((*EntryOf(dump, "Canvas/btnUndo"))["interactable"], false);
    EXPECT_EQ((*EntryOf(dump, "Canvas/btnUndo"))["groupInteractable"], false);
    Log::RemoveSink(sink);
    EXPECT_EQ(errors, 0) << "no two components of one object describe the same field";
}

TEST_F(UITest, EveryPlaceComesInSurfacePixelsAndInReferencePixels) {
    Screen::SetSize(540, 960); // half the reference size
    int clicks = 0;
    ButtonAt("button", {0, 0}, {200, 100}, &clicks);
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->AddComponent<Camera>()->orthographicSize = 10;
    GameObject* tile = GameObject::Create("tile");
    tile->AddComponent<BoxCollider2D>()->SetSize({2, 2});

    nlohmann::json dump = Harness::Dump();
    EXPECT_EQ(dump["screen"], nlohmann::json({540, 960}));
    EXPECT_EQ(dump["reference"], nlohmann::json({1080, 1920}));
    EXPECT_TRUE(dump["units"].contains("reference"));
    for (const char* path : {"Canvas/button", "tile"}) {
        const nlohmann::json* e = EntryOf(dump, path);
        ASSERT_NE(e, nullptr) << path;
        ASSERT_TRUE(e->contains("screenRect") && e->contains("referenceRect")) << path;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR((*e)["referenceRect"][i].get<float>(), 2 * (*e)["screenRect"][i].get<float>(), 0.01f)
                << path << " [" << i << "]";
        EXPECT_NEAR((*e)["tapPoint"][0].get<float>(), 2 * (*e)["screen"][0].get<float>(), 0.01f) << path;
    }
    // The world tile: centred on a 10-unit half-height camera, 2 units are a tenth of 1920.
    const nlohmann::json& t = *EntryOf(dump, "tile");
    EXPECT_NEAR(t["referenceRect"][3].get<float>(), 192, 0.5f);
    EXPECT_NEAR(t["tapPoint"][0].get<float>(), 540, 0.5f);
    EXPECT_NEAR(t["tapPoint"][1].get<float>(), 960, 0.5f);
}
