#pragma once
// Tells the player once per run, with a toast, that their progress cannot be saved (the save file or
// its folder is read-only, or there is no place for one). Lives on the scene's toast host.
#include "engine/component.h"

class SaveWarning : public eng::Component {
public:
    static constexpr const char* kText = "Progress cannot be saved!";

    void Start() override;
};
