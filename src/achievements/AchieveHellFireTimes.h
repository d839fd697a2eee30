#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 20: Hell-fire units called.
class AchieveHellFireTimes final : public AchieveCounterKind<20> {};
