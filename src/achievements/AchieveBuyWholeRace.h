#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 23: Units bought (written by the purchases).
class AchieveBuyWholeRace final : public AchieveCounterKind<23> {};
