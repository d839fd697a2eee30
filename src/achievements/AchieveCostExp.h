#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 3: EXP spent.
class AchieveCostExp final : public AchieveCounterKind<3> {};
