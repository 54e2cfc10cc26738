#pragma once
// Uniform random numbers. Unseeded by default (a fresh sequence each run); InitState makes every draw
// reproducible, and the mapping to ranges is ours so a seed gives the same draws on every platform.
#include <cstdint>

namespace eng {

class Random {
public:
    static void InitState(std::uint32_t seed);
    static void Randomize(); // back to an unpredictable seed
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value(); // [0, 1]
};

} // namespace eng
