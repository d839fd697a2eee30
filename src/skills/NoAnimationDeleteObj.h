#pragma once

#include "platform/object/Component.h"

// Removes a one-shot effect object when its sprite animation ends: added to attack and hit
// effects. An object without an animator is removed on its first frame, so no effect lingers.
class NoAnimationDeleteObj : public platform::Component {
public:
    void Start() override;
};
