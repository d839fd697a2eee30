#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 24: Orc units bought (written by the purchases).
class AchieveBuyOrcRace final : public AchieveCounterKind<24> {};
