#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace platform {

// A point light for the effects that carry one (explosions fade theirs by shrinking the range).
// The SDL renderer draws it as a soft additive glow around its object: nothing is lit, the glow
// only brightens what lies beneath. Headless it is a model only.
//
// Settings: range (world units, default 1), color ("r g b a", default white), intensity
// (default 1).
class Light : public Component {
public:
    void Configure(const Settings& settings) override;

    // The range may be driven below 0 by a fade; it then shows no glow.
    float GetRange() const { return mRange; }
    void SetRange(float range) { mRange = range; }
    glm::vec4 GetColor() const { return mColor; }
    void SetColor(const glm::vec4& color) { mColor = color; }
    float GetIntensity() const { return mIntensity; }
    void SetIntensity(float intensity) { mIntensity = intensity; }

    // For the renderer: the glow's radius in world units (the range times the larger of the
    // object's x and y world scales; 0 when there is nothing to draw), and the colour added at
    // its centre, fading to nothing at the radius (rgb times intensity, each at most 1; alpha as
    // given).
    float GetGlowRadius() const;
    glm::vec4 GetGlowColor() const;

private:
    float mRange = 1.0f;
    glm::vec4 mColor{1.0f};
    float mIntensity = 1.0f;
};

} // namespace platform
