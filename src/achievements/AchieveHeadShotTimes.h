#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 18: Head shots.
class AchieveHeadShotTimes final : public AchieveCounterKind<18> {};
