/*
 * Sets the orthographic size of the camera on its own object, at Awake and again whenever the
 * screen version differs from the one last applied.
 */
#include "play/CameraFitBoard.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "ui/CameraFitWidth.h"

float CameraFitBoard::FitSize(float initialSize, float targetAspect, float cameraAspect) {
    // The initial size is a floor: with 11.04, a width fit of 8 still gives 11.04, while one of 13
    // gives 13.
    return std::max(initialSize, CameraFitWidth::FitSize(initialSize, targetAspect, cameraAspect));
}

bool CameraFitBoard::FrameIsIdle() const {
    return eng::Screen::version() == seenVersion_;
}

void CameraFitBoard::Update() {
    if (eng::Screen::version() != seenVersion_) Apply();
}

void CameraFitBoard::Apply() {
    // Stored even when no camera is found, so the warning comes once per screen change and not on
    // every frame.
    seenVersion_ = eng::Screen::version();
    eng::Camera* camera = gameObject()->GetComponent<eng::Camera>();
    if (!camera) {
        eng::Log::Warning("play", "CameraFitBoard: put it on the play camera");
        return;
    }
    camera->orthographicSize = FitSize(initialSize, targetAspect, camera->aspect());
}
