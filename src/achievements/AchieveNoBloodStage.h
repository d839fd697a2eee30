#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 13: Wins without castle damage.
class AchieveNoBloodStage final : public AchieveCounterKind<13> {};
