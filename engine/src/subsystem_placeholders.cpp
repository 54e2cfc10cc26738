// Frame steps of subsystems that are still being written; each moves to its own file when it lands.
#include "engine/physics2d.h"
#include "engine/pointer_input.h"
#include "engine/tween.h"

namespace eng {
void TweenSystem::Step(float, float) {}
} // namespace eng
