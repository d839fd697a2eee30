#pragma once

#include "achievements/AchieveCounterKind.h"

// An entry of achievement 16, days signed in in a row: its progress is the sign-in streak
// "signInDays" ("1" in a debug build, where a tier passes when its target is at most 1), not
// its counter, which keeps only the claim marks. It shows no notice. The panel places no entry
// of it.
class AchieveContinuousLogin final : public AchieveCounterKind<16> {
public:
    void SetButtonLabel() override;
    void ButtonClick(platform::GameObject* button) override;
    void CheckAchieve() override;

protected:
    int Progress() const override;
};
