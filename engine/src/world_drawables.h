#pragma once
// Internal: every live world drawable, in creation order.
#include <vector>

#include "engine/world_renderer.h"

namespace eng {
std::vector<WorldDrawable*>& WorldDrawables();
} // namespace eng
