#pragma once
// A small seeded generator with its own range functions, so a seed gives the same levels on every compiler.
#include <cstdint>

class LevelRandom {
public:
    explicit LevelRandom(std::uint64_t seed) : state_(seed) {}

    // Next 64 random bits (splitmix64).
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform integer in [lo, hi], both included.
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // True with probability p.
    bool Chance(double p) { return Unit() < p; }

    // An independent stream for one level and purpose: the same (seed, level, salt) always gives it.
    static LevelRandom For(std::uint32_t seed, int level, std::uint32_t salt) {
        LevelRandom mix((static_cast<std::uint64_t>(seed) << 32) ^
                        (static_cast<std::uint64_t>(level) * 2654435761ull) ^
                        (static_cast<std::uint64_t>(salt) << 17));
        return LevelRandom(mix.Next());
    }

private:
    std::uint64_t state_;
};
