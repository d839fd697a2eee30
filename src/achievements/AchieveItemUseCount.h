#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 12: Battle items used.
class AchieveItemUseCount final : public AchieveCounterKind<12> {};
