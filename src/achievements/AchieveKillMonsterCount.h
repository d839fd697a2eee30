#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 14: Enemy units defeated.
class AchieveKillMonsterCount final : public AchieveCounterKind<14> {};
