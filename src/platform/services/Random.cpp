#include "platform/services/Random.h"

namespace platform {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(mEngine);
}

float Random::Range(float min, float max) {
    if (!(max > min)) {
        return min;
    }
    // Map the integer draw onto the closed interval so that max itself can come up.
    std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
    float t = static_cast<float>(d(mEngine)) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
}

} // namespace platform
