#pragma once
// The pre-load scene: switches the log off for the run, caps the frame rate at 60 and loads "LoadScene".
#include "engine/component.h"

class PreLoadScenManager : public eng::Component {
public:
    void Start() override;
};
