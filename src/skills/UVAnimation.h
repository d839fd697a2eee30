#pragma once

#include "platform/object/Component.h"

// Scrolls its object's sprite texture sideways with the game clock (a flowing river).
// Settings: scrollSpeed (fractions per second).
class UVAnimation : public platform::Component {
public:
    void Configure(const platform::Settings& settings) override;
    void Update() override;

    float offset = 0.0f;
    float scrollSpeed = 1.0f;
};
