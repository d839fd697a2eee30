#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The game's one seedable random generator (--seed). Integer ranges are [min, max) and float
// ranges [min, max]; an empty integer range answers min.
class Random {
public:
    explicit Random(uint64_t seed = 1) : mEngine(seed) {}
    void Seed(uint64_t seed) { mEngine.seed(seed); }
    int Range(int min, int max);
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 mEngine;
};

} // namespace platform
