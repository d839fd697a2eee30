#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The easing curves of the scene-object tweens. Each maps the elapsed fraction of a tween (0 to
// 1) to the fraction of the way travelled, exactly 0 at 0 and exactly 1 at 1.
//   linear     constant speed
//   easeIn     starts slow (quadratic)
//   easeOut    ends slow (quadratic)
//   easeInOut  slow at both ends (quadratic halves)
//   bounce     reaches the end early and bounces on it three times, each lower (a ball dropped
//              on the target); it never passes the end
enum class EaseType { Linear, EaseIn, EaseOut, EaseInOut, Bounce };

// The curve at t; t outside 0..1 is held at the nearer end.
float Ease(EaseType type, float t);

// By setting name ("linear", "easeIn", "easeOut", "easeInOut", "bounce"; case ignored); none for
// an unknown name.
std::optional<EaseType> ParseEaseType(std::string_view name);

} // namespace platform
