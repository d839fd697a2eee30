#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 11: Skill upgrades.
class AchieveSkillLevelUpNumber final : public AchieveCounterKind<11> {};
