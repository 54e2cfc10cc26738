#pragma once
// Keeps an element laid out for a design size inside its parent: centred, and scaled down when the
// parent is smaller (a phone's safe area less the banner is shorter than 1920), never up.
#include "engine/component.h"
#include "engine/math.h"

class ScaleToFit : public eng::Component {
public:
    eng::Vec2 designSize{1080, 1920};

    // The uniform scale that fits `design` into `room`: at most 1.
    static float FitScale(eng::Vec2 design, eng::Vec2 room);

    void OnEnable() override { Apply(); }
    // Fits again after a resize or a banner coming or going.
    void LateUpdate() override;
    bool FrameIsIdle() const override; // until the screen changes

private:
    void Apply();
    unsigned seenVersion_ = 0;
};
