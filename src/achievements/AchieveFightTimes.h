#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 1: Win battles.
class AchieveFightTimes final : public AchieveCounterKind<1> {};
