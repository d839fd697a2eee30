#pragma once

#include "platform/object/Component.h"

// Moves the texture rectangle of its object's interface texture upwards by one texture height a
// second (rising bubbles of a panel).
class uvmove : public platform::Component {
public:
    void Update() override;
};
