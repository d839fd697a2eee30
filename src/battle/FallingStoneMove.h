#pragma once

#include "platform/object/Component.h"

// Moves a falling stone of the "scene4" sky down and removes it after a second: decoration that
// touches no unit and no castle. Added by the battle controller to each "FallingParts".
class FallingStoneMove : public platform::Component {
public:
    void Update() override;

    float speed = 2.0f;

private:
    float mTime = 0.0f;
};
