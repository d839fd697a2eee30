#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 25: Devil units bought (written by the purchases).
class AchieveBuyDevilRace final : public AchieveCounterKind<25> {};
