#pragma once

#include "skills/Explosion.h"

// An explosion turned to a random heading about the vertical axis when it is made.
class Explosion2 : public Explosion {
protected:
    void OnNamed() override;
};
