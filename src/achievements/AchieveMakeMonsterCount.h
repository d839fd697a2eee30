#pragma once

#include "achievements/AchieveBase.h"

// An entry of achievement 22, units summoned: nothing counts it, so it never reads its data
// (its id stays 0) and its claim does nothing. The panel places no entry of it.
class AchieveMakeMonsterCount final : public AchieveBase {
public:
    void ButtonClick(platform::GameObject* /*button*/) override {}

protected:
    bool ReadsData() const override { return false; }
    int KindID() const override { return 0; }
};
