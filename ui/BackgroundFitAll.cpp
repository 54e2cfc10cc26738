/*
 * Scales a background up when the camera is wider than the art, once at start and again whenever
 * the screen version changes.
 */
#include "ui/BackgroundFitAll.h"

#include "engine/log.h"
#include "engine/screen.h"
#include "engine/transform.h"
#include "ui/LogNumber.h"

float BackgroundFitAll::FitScale(float targetAspect, float cameraAspect) {
    // At a camera aspect of 0.75 this gives 0.75 / 0.5625 + 0.05, about 1.383.
    return targetAspect < cameraAspect ? cameraAspect / targetAspect + 0.05f : 1.0f;
}

bool BackgroundFitAll::FrameIsIdle() const {
    return eng::Screen::version() == seenVersion_;
}

void BackgroundFitAll::Update() {
    if (eng::Screen::version() != seenVersion_) Apply();
}

void BackgroundFitAll::Apply() {
    // Recorded before the camera check, so a missing camera warns once per screen version, not
    // each frame.
    seenVersion_ = eng::Screen::version();
    eng::Camera* camera = cameraBG.get();
    if (!camera) {
        eng::Log::Warning("ui", "BackgroundFitAll: cameraBG is not set; the background keeps its scale");
        return;
    }
    const float aspect = camera->aspect();
    eng::Log::Info("ui", LogNumber(aspect));
    eng::Log::Info("ui", LogNumber(targetAspect));
    // Drops an earlier enlargement when the screen has become narrow again.
    transform()->SetLocalScale(eng::Vec3::One());
    if (targetAspect < aspect) {
        float s = FitScale(targetAspect, aspect);
        transform()->SetLocalScale({s, s, s});
        eng::Log::Info("ui", LogNumber(s));
    }
}
