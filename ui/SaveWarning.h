#pragma once
// Tells the player once per run, with a toast, that their progress cannot be saved (the save file or
// its folder is read-only, there is no place for one, or a save failed during play, e.g. a full disk),
// and once that a damaged save was set aside and a fresh one started. While another copy of the game
// (a second browser tab) holds the save, a strip at the top says so for as long as it lasts. Lives on
// the scene's toast host.
#include "engine/component.h"
#include "engine/lang.h"

namespace eng {
class GameObject;
}

class SaveWarning : public eng::Component {
public:
    static constexpr const char* kText = N_("Progress cannot be saved!");
    // A second copy of the game on the same save.
    static constexpr const char* kInUseText = N_("Save in use by another copy: not saved!");
    // The lasting strip while that is so (a second tab or a second window: the same words fit both).
    static constexpr const char* kInUseStripText = N_("Another copy has the save: not saving here");
    // The other copy let go and this one saves now (TakeOverSave).
    static constexpr const char* kTakenOverText = N_("Saving here now: the other copy closed");
    // The save could not be read: the store moved it aside and started a fresh one.
    static constexpr const char* kDamagedText = N_("Save damaged: started afresh, the old file kept aside");

    eng::GameObject* inUseStrip = nullptr; // shown while the save is in use elsewhere

    // The warning and its strip on the scene's toast host.
    static SaveWarning* AddTo(eng::GameObject* toasts);

    void Start() override;
    // A save can start failing at any moment: the notice is asked for every frame (a flag, nothing more).
    void Update() override;
    double SecondsUntilDue() const override;

private:
    bool StripShouldShow() const;
};
