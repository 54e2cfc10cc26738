/*
 * Sets the main camera's orthographic size from its aspect on waking and after each screen version
 * change.
 */
#include "ui/CameraFitWidth.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/screen.h"

float CameraFitWidth::FitSize(float initialSize, float targetAspect, float cameraAspect) {
    if (cameraAspect <= 0) return initialSize;
    // A narrower screen needs a taller view: at aspect 0.45 the size becomes 11.04 * 1.25 = 13.8.
    return initialSize * (targetAspect / cameraAspect);
}

bool CameraFitWidth::FrameIsIdle() const {
    return eng::Screen::version() == seenVersion_;
}

void CameraFitWidth::Update() {
    if (eng::Screen::version() != seenVersion_) Apply();
}

void CameraFitWidth::Apply() {
    // Stored even when no camera is found, which keeps the warning from repeating every frame.
    seenVersion_ = eng::Screen::version();
    eng::Camera* camera = eng::Camera::main();
    if (!camera) {
        eng::Log::Warning("ui", "CameraFitWidth: no main camera to fit (add a Camera tagged MainCamera)");
        return;
    }
    camera->orthographicSize = FitSize(initialSize, targetAspect, camera->aspect());
}
