#pragma once

#include "platform/object/Component.h"

// Removes its object two seconds of game time after its first frame: effects without an
// animation of their own.
class DestoryObj : public platform::Component {
public:
    void Update() override;

    float mTIme = 0.0f;
};
