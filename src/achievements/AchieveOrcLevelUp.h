#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 5: Orc unit upgrades.
class AchieveOrcLevelUp final : public AchieveCounterKind<5> {};
