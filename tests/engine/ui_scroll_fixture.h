#pragma once
// A 1000-unit-tall scroll view across the canvas (screen y 460..1460) with a top-anchored content.
#include "engine/ui_fixture.h"

class UIScrollTest : public UITest {
protected:
    UIScrollTest() {
        eng::RectTransform* view = Element("scroll", {0.5f, 0.5f}, {1080, 1000});
        view->gameObject()->AddComponent<eng::Image>()->color = eng::Color(0, 0, 0, 0.2f);
        content = Element("content", {0.5f, 1}, {0, contentHeight}, {}, view->gameObject());
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
        scroll->content = content->ref<eng::RectTransform>();
        engine->StepFrames(1); // Start: the viewport gets its clip
    }
    float contentHeight = 4000;
    eng::RectTransform* content = nullptr;
    eng::ScrollRect* scroll = nullptr;
};
