#pragma once
// Fits the play camera to the board: on screens of 9:16 or taller it keeps the board's width (as
// CameraFitWidth does); on wider screens it keeps the 9:16 height, so the board stays between the
// heads-up bars instead of growing under them.
#include "engine/component.h"

class CameraFitBoard : public eng::Component {
public:
    float initialSize = 11.04f;   // orthographic half-height at the reference aspect, world units
    float targetAspect = 0.5625f; // reference aspect, width / height

    // The larger of the width-fitting size and initialSize.
    static float FitSize(float initialSize, float targetAspect, float cameraAspect);

    void Awake() override { Apply(); }
    // Fits again after a resize.
    void Update() override;
    bool FrameIsIdle() const override; // until the screen changes

private:
    void Apply();
    unsigned seenVersion_ = 0;
};
