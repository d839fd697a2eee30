/*
 * Computes easing curves and finds a curve by its name. Ease settles both ends before choosing a
 * formula, so the formulas only see t strictly between 0 and 1.
 */
#include "platform/fx/EaseType.h"

#include <cctype>
#include <string>

namespace platform {

namespace {

// Robert Penner's bounce: parabolic arcs that touch 1 at t = 1/2.75, 2/2.75, 2.5/2.75 and 1.
float BounceOut(float t) {
    // k is d squared, so the first arc, k * t * t, reaches exactly 1 at t = 1 / d.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return k * t * t;
    }
    if (t < 2.0f / d) {
        // Centres the arc on its lowest point: 0.75 at t = 1.5 / d, rising by 0.25 to 1 at either
        // edge.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

} // namespace

float Ease(EaseType type, float t) {
    if (!(t > 0.0f)) {
        return 0.0f; // also for NaN
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (type) {
    case EaseType::Linear:
        return t;
    case EaseType::EaseIn:
        return t * t;
    case EaseType::EaseOut:
        return t * (2.0f - t);
    case EaseType::EaseInOut:
        // The halves meet at t = 0.5, where both give 0.5.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case EaseType::Bounce:
        return BounceOut(t);
    }
    return t;
}

std::optional<EaseType> ParseEaseType(std::string_view name) {
    std::string lower;
    for (char c : name) {
        // std::tolower is undefined for negative values, which a plain char may hold.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "linear") {
        return EaseType::Linear;
    }
    if (lower == "easein") {
        return EaseType::EaseIn;
    }
    if (lower == "easeout") {
        return EaseType::EaseOut;
    }
    if (lower == "easeinout") {
        return EaseType::EaseInOut;
    }
    if (lower == "bounce") {
        return EaseType::Bounce;
    }
    return std::nullopt;
}

} // namespace platform
