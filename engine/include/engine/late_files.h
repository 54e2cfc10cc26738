#pragma once
// Files that come after the first frame: the browser page downloads what the start and the menu need
// first and the rest (the fruit pictures, the music, most sounds) in the background. Until they are
// in, a switch to a scene that needs them waits (SceneManager::HeldSwitch says which; the screen
// shows the progress), and a sound among them is silent rather than missing for good. Everywhere
// else nothing is late: the files are on disk.
#include <string>

#include "engine/event.h"

namespace eng {

class LateFiles {
public:
    // Set by the platform before the game starts; Arrive ends it.
    static void SetPending(bool pending);
    static bool pending();
    // The part of their bytes that has arrived, 0 to 1.
    static void SetProgress(float part);
    static float progress();
    // They are all in: a held scene switch goes on, and the listeners hear of it (once).
    static void Arrive();
    static Event<>& OnArrive();
    // `scene` needs them (registered with the scenes); a switch to it waits while they are pending.
    static void NeededBy(const std::string& scene);
    static bool Holds(const std::string& scene);
};

} // namespace eng
