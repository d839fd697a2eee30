#pragma once

#include <string>

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 8, champions defeated: its number cell lists the units tallied, "&",
// then the tier targets. The panel places no entry of it; its counter is kept all the same.
class AchieveKillPointMonster final : public AchieveCounterKind<8> {
protected:
    // The targets after the first "&" (the whole cell when it has none).
    std::string TargetCell() const override;
};
