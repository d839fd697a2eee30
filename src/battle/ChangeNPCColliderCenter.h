#pragma once

#include "platform/object/Component.h"

// Keeps the centre x of its object's box collider at colliderNumber (set in a unit template), for
// units whose art would otherwise pull the box off their feet.
class ChangeNPCColliderCenter : public platform::Component {
public:
    void Configure(const platform::Settings& settings) override;
    void Update() override;

    float colliderNumber = 0.0f;
};
