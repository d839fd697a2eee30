#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 15: Shares (nothing counts them yet).
class AchieveShareCounts final : public AchieveCounterKind<15> {};
