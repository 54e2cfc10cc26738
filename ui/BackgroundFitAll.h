#pragma once
// Enlarges a background drawn for 9:16 so it also covers wider screens.
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/ref.h"

class BackgroundFitAll : public eng::Component {
public:
    float targetAspect = 0.5625f;   // the aspect the background was drawn for
    eng::Ref<eng::Camera> cameraBG; // the camera that shows the background

    // Uniform scale for a camera aspect: 1, or aspect / targetAspect + 0.05 on wider screens.
    static float FitScale(float targetAspect, float cameraAspect);

    void Start() override { Apply(); }
    // Fits again after a resize.
    void Update() override;
    bool FrameIsIdle() const override; // until the screen changes

private:
    void Apply();
    unsigned seenVersion_ = 0;
};
