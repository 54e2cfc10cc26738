#pragma once
// Tells the player once per run, with a toast, that their progress cannot be saved (the save file or
// its folder is read-only, there is no place for one, or a save failed during play, e.g. a full disk).
// Lives on the scene's toast host.
#include "engine/component.h"

class SaveWarning : public eng::Component {
public:
    static constexpr const char* kText = "Progress cannot be saved!";
    // A second copy of the game on the same save.
    static constexpr const char* kInUseText = "Save in use by another copy: not saved!";

    void Start() override;
    // A save can start failing at any moment: the notice is asked for every frame (a flag, nothing more).
    void Update() override;
    double SecondsUntilDue() const override;
};
