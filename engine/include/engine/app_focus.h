#pragma once
// Whether the player has put the game away: the page hidden (another app, the screen locked), the
// desktop window minimised or out of focus. The backends report it; the installed audio device falls
// silent, the store commits and the game's listeners (the play screen pauses) hear of it, in that order.
// Coming back lets the sound go on and tells the listeners again.
#include "engine/event.h"

namespace eng {

class AppFocus {
public:
    static bool putAway();
    // Reported by the backend; only a change does anything.
    static void SetPutAway(bool away);
    // true: put away; false: back. Bind listeners to their owner.
    static Event<bool>& OnChange();
};

} // namespace eng
