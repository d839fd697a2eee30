#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 6: Devil unit upgrades.
class AchieveDevilLevelUp final : public AchieveCounterKind<6> {};
