#pragma once

#include "battle/BuffBase.h"

// The buff set units carry (and the empty one that skill and item hits pass): each application
// acts only when its name is not in force, each taking-off only when it is. The Hydra pair runs
// the other way round: DeBuffAttackSpeedHydra slows the unit and marks it, BuffAttackSpeedHydra
// speeds it up again and clears the mark.
class Buff : public BuffBase {
public:
    void BuffAttack(float attackNum, float percent, BuffName buffEnum) override;
    void DeBuffAttack(float attackNum, float percent, BuffName buffEnum) override;
    void BuffAttackSpeed(float speedNum, float percent, BuffName buffEnum) override;
    void DeBuffAttackSpeed(float speedNum, float percent, BuffName buffEnum) override;
    void BuffBlood(float bloodNum, float percent, BuffName buffEnum) override;
    // The reverse of BuffBlood (no caller in the battle, kept symmetrical).
    void DeBuffBlood(float bloodNum, float percent, BuffName buffEnum) override;
    void BuffAttackSpeedHydra(float speedNum, float percent, BuffName buffEnum) override;
    void DeBuffAttackSpeedHydra(float speedNum, float percent, BuffName buffEnum) override;
};
