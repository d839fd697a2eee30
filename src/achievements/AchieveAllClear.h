#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 7: The highest chapter cleared.
class AchieveAllClear final : public AchieveCounterKind<7> {};
