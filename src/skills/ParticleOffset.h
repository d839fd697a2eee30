#pragma once

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class SpriteRenderer;
}

// Scrolls its object's sprite texture sideways and/or upwards (smoke, water).
// Settings: isHorizontal, isVertical, horizontalSpeed, verticalSpeed (fractions per second).
class ParticleOffset : public platform::Component {
public:
    void Configure(const platform::Settings& settings) override;
    void Start() override;
    void Update() override;

    bool IsHorizontal = false;
    bool IsVertical = false;
    float HorizontalSpeed = 0.5f;
    float VerticalSpeed = 0.5f;

private:
    platform::Weak<platform::SpriteRenderer> offset;
};
