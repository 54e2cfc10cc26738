#pragma once
// The splash scene: the logo fades in at Speed alpha per second of game time, holds for DelayTime
// seconds once fully visible, then the scene at build position 1 (the pre-load scene) loads.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace eng {
class CanvasGroup;
}

class SplashManager : public eng::Component {
public:
    eng::Ref<eng::CanvasGroup> CanvasGroup; // the logo's group
    float Speed = 1;                        // alpha per second
    float DelayTime = 1;                    // seconds held at full alpha
    bool isCan = false;                     // true after start: the fade may still trigger the next scene

    void Start() override;
    void Update() override;

private:
    eng::Routine LoadNextScene();
};
