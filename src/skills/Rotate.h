#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

// Turns its object about an axis of its own at a rate in degrees per second (spinning art).
// Settings: axis ("x y z"), rate.
class Rotate : public platform::Component {
public:
    void Configure(const platform::Settings& settings) override;
    void Update() override;

    glm::vec3 axis{0.0f, 0.0f, 1.0f};
    float rate = 0.0f;
};
