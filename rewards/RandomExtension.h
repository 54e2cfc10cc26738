#pragma once
// The prize wheel's weighted draw.
#include <vector>

namespace MathUtils {
// The sum of the elements.
float Sum(const std::vector<float>& array);
} // namespace MathUtils

namespace RandomExtension {
// The 1-based number of the weight in whose range a uniform draw over the total fell. With one weight
// the draw is over 0..100 and gives 0 (under the weight) or 1. 0 when nothing matched (rounding) or
// the list is empty.
int RandomPercentage(const std::vector<float>& percentages);
} // namespace RandomExtension
