#pragma once
// The toolkit's clock for waits: real time while UIAnimator::ignoreTimeScale is on, game time otherwise.
#include "engine/routine.h"

namespace eng {

// Waits `seconds` on the UI clock; a wait of 0 or less still lasts until the next frame, so whatever
// follows it never runs inside the call that started the wait.
Routine WaitForUISeconds(float seconds);

} // namespace eng
