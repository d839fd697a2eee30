#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 19: Enemies swallowed.
class AchieveSwallowTimes final : public AchieveCounterKind<19> {};
