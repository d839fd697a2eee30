#pragma once

#include "platform/object/Component.h"

// Spins a decoration of the result panel (the light rays behind the victory banner) about its
// forward axis, Speed degrees a second of game time.
class UIPanelResultRotation : public platform::Component {
public:
    void Configure(const platform::Settings& settings) override;
    void Update() override;

    float Speed = 0.0f;
};
