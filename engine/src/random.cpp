/*
 * Draws integers and floats from the one generator held in the engine context, so every call
 * advances the same sequence.
 */
#include "engine/random.h"

#include <random>

#include "engine_context.h"

namespace eng {
namespace {
std::mt19937& Gen() {
    return Context().random;
}
// Unbiased integer in [0, n) by rejection; std distributions differ between standard libraries.
std::uint32_t Below(std::uint32_t n) {
    // For n = 10 the limit is 4294967290, and the six draws from there up are repeated. n must not
    // be 0.
    std::uint32_t limit = UINT32_MAX - (UINT32_MAX % n);
    std::uint32_t v;
    do
        v = static_cast<std::uint32_t>(Gen()());
    while (v >= limit);
    return v % n;
}
} // namespace

void Random::InitState(std::uint32_t seed) {
    Gen().seed(seed);
}
void Random::Randomize() {
    Gen().seed(std::random_device{}());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracting in 64 bits keeps INT_MIN to INT_MAX from overflowing.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float Random::value() {
    return static_cast<float>(Gen()() / static_cast<double>(UINT32_MAX));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace eng
