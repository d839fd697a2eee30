#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 21: Castle repairs.
class AchieveRecoverCastleBlood final : public AchieveCounterKind<21> {};
