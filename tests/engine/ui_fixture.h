#pragma once
// A fresh engine with one 1080x1920 canvas, the pointer fed straight to the UI dispatcher, and the
// frame's draw list built through the draw passes.
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/ui/ui.h"

class UITest : public ::testing::Test {
protected:
    UITest() {
        engine = std::make_unique<eng::Engine>();
        eng::Screen::SetSize(1080, 1920);
        canvasObject = eng::UI::CreateCanvas("Canvas");
        canvas = canvasObject->GetComponent<eng::Canvas>();
    }

    // An element with anchors and pivot at one point of the parent (default: the canvas).
    eng::RectTransform* Element(const char* name, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos = {},
                                eng::GameObject* parent = nullptr) {
        eng::GameObject* go = eng::UI::CreateElement(name, (parent ? parent : canvasObject)->transform());
        auto* rt = go->GetComponent<eng::RectTransform>();
        rt->SetAnchorPoint(anchor, size, pos);
        return rt;
    }
    eng::Button* ButtonAt(const char* name, eng::Vec2 pos, eng::Vec2 size, int* clicks,
                          eng::GameObject* parent = nullptr) {
        eng::RectTransform* rt = Element(name, {0.5f, 0.5f}, size, pos, parent);
        rt->gameObject()->AddComponent<eng::Image>();
        auto* b = rt->gameObject()->AddComponent<eng::Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    eng::DrawList Build() {
        eng::DrawList list;
        eng::DrawPasses::Build(list);
        return list;
    }
    static std::vector<eng::DrawCommand> OfKind(const eng::DrawList& list, eng::DrawCommand::Kind kind) {
        std::vector<eng::DrawCommand> out;
        for (const auto& c : list.commands())
            if (c.kind == kind) out.push_back(c);
        return out;
    }

    void Tap(eng::Vec2 p) {
        eng::UIPointer::Down(0, p);
        eng::UIPointer::Up(0, p);
    }
    // Press at `from`, move in `steps` equal moves (one frame each) to `to`, optionally release.
    void Drag(eng::Vec2 from, eng::Vec2 to, int steps, bool release = true) {
        eng::UIPointer::Down(0, from);
        for (int i = 1; i <= steps; ++i) {
            eng::UIPointer::Move(0, from + (to - from) * (static_cast<float>(i) / steps));
            engine->StepFrames(1);
        }
        if (release) eng::UIPointer::Up(0, to);
    }

    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
};

inline void ExpectRect(eng::Rect actual, eng::Rect expected, float eps = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.w, expected.w, eps);
    EXPECT_NEAR(actual.h, expected.h, eps);
}
