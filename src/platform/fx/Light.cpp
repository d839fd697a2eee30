/*
 * Reads a light's settings and derives from them the radius and colour of its glow.
 */
#include "platform/fx/Light.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/object/Settings.h"

namespace platform {

void Light::Configure(const Settings& s) {
    mRange = s.GetFloat("range", mRange);
    mColor = s.GetVec4("color", mColor);
    mIntensity = s.GetFloat("intensity", mIntensity);
}

float Light::GetGlowRadius() const {
    glm::vec3 scale = glm::abs(GetTransform().GetLossyScale());
    float radius = mRange * std::max(scale.x, scale.y);
    // Any factor that leaves nothing to draw, or a range or intensity that is not finite, gives
    // radius 0.
    bool visible = std::isfinite(radius) && radius > 0.0f && GetGlowColor().a > 0.0f &&
                   std::isfinite(mIntensity) && mIntensity > 0.0f;
    return visible ? radius : 0.0f;
}

glm::vec4 Light::GetGlowColor() const {
    float k = std::isfinite(mIntensity) ? std::max(mIntensity, 0.0f) : 0.0f;
    // Clamped after scaling: red 0.6 at intensity 2 becomes 1, not 1.2.
    glm::vec3 rgb = glm::clamp(glm::vec3(mColor) * k, 0.0f, 1.0f);
    return {rgb, std::clamp(mColor.a, 0.0f, 1.0f)};
}

} // namespace platform
