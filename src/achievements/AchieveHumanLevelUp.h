#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 4: Human unit upgrades.
class AchieveHumanLevelUp final : public AchieveCounterKind<4> {};
