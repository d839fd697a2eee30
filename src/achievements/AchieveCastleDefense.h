#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 9: Castle-defence strikes fired.
class AchieveCastleDefense final : public AchieveCounterKind<9> {};
