#pragma once

#include "platform/object/Component.h"

// Moves the texture rectangle of its object's interface texture to the right (a scrolling strip
// of a panel). Settings: uvSpeed (fractions per second).
class UVMove : public platform::Component {
public:
    void Configure(const platform::Settings& settings) override;
    void Update() override;

    float uvSpeed = 0.0f;
};
