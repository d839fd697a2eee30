#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 2: Diamonds spent.
class AchieveCostDiamond final : public AchieveCounterKind<2> {};
