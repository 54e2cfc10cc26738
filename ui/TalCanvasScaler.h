#pragma once
// Chooses how the canvas scales: screens wider than 9:16 match the height, the others the width.
#include "engine/component.h"

namespace eng {
class CanvasScaler;
}

class TalCanvasScaler : public eng::Component {
public:
    static constexpr float kReferenceAspect = 0.5625f; // 9:16, width / height

    eng::CanvasScaler* canvasScaler = nullptr; // found on the same object when created

    // The match for a screen of that size: 1 (height) when wider than 9:16, else 0 (width).
    static float MatchFor(int screenWidth, int screenHeight);

    void Awake() override;
    void Start() override { Apply(); }
    // Applies again after a resize.
    void Update() override;
    bool FrameIsIdle() const override; // until the screen changes

private:
    void Apply();
    unsigned seenVersion_ = 0;
};
