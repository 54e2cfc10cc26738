#pragma once
// Widens or narrows the main camera so the board keeps the width it has on a 9:16 screen.
#include "engine/component.h"

class CameraFitWidth : public eng::Component {
public:
    float initialSize = 11.04f;   // orthographic half-height at the reference aspect, world units
    float targetAspect = 0.5625f; // reference aspect, width / height

    // initialSize * (targetAspect / cameraAspect).
    static float FitSize(float initialSize, float targetAspect, float cameraAspect);

    void Awake() override { Apply(); }
    // Fits again after a resize.
    void Update() override;
    bool FrameIsIdle() const override; // until the screen changes

private:
    void Apply();
    unsigned seenVersion_ = 0;
};
