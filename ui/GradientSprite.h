#pragma once
// Rounded gradient pictures made once and cached by name: button faces and headers drawn through an
// Image, so they scale cleanly without a sprite file.
#include <string>

#include "engine/math.h"

namespace UISprites {
// The generated sprite's name (`name`), registered on first use and drawn when first shown.
std::string Gradient(const std::string& name, int width, int height, float radius, eng::Color top,
                     eng::Color bottom, float outline = 0, eng::Color outlineColor = eng::Color::Black());
} // namespace UISprites
