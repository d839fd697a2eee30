#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 10: Skill parts found.
class AchieveSkillChipNumber final : public AchieveCounterKind<10> {};
