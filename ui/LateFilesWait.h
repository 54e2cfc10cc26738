#pragma once
// While a switch to a scene waits for the files the browser page brings after the first frame
// (engine/late_files.h: Play waits for the fruit pictures and the sounds), the screen under it is
// dimmed and takes no taps, and a bar shows how much of them has arrived. Hidden otherwise, and then it
// asks for no frames.
#include "engine/component.h"

namespace eng {
class GameObject;
class RectTransform;
} // namespace eng

class LateFilesWait : public eng::Component {
public:
    static constexpr float kBarWidth = 560;
    // Over the scene's canvases and reward popups, under the consent panel and the adverts.
    static constexpr int kCanvasOrder = 100;

    eng::GameObject* panel = nullptr;   // the dimming blocker with the bar, shown while a switch waits
    eng::RectTransform* fill = nullptr; // the bar's filled part

    // On a canvas of its own in the scene being built.
    static LateFilesWait* Build();

    void Update() override;
    bool FrameIsIdle() const override; // while no switch waits and none was shown
};
