#pragma once

#include "skills/Explosion.h"

// The third explosion art: the flash of Explosion, carried by its own template.
class Explosion3 : public Explosion {};
