#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 17: Battles lost.
class AchieveLossCount final : public AchieveCounterKind<17> {};
