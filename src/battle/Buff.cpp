/*
 * Keeps each stat offset in step with the names in force: applying tests the name, marks it and
 * moves the offset, and taking off does the reverse. Only the name is remembered, not the amount,
 * so both calls must be given the same stat and percent or a remainder stays in the offset.
 */
#include "battle/Buff.h"

void Buff::BuffAttack(float attackNum, float percent, BuffName buffEnum) {
    // The name is shared by all stats: one already marked through another operation blocks this
    // one too.
    if (IsBuff(buffEnum)) {
        return;
    }
    AddName(buffEnum);
    buffAttack += attackNum * percent;
}

void Buff::DeBuffAttack(float attackNum, float percent, BuffName buffEnum) {
    if (!IsBuff(buffEnum)) {
        return;
    }
    RemoveName(buffEnum);
    buffAttack -= attackNum * percent;
}

void Buff::BuffAttackSpeed(float speedNum, float percent, BuffName buffEnum) {
    if (IsBuff(buffEnum)) {
        return;
    }
    AddName(buffEnum);
    // Subtracted because the offset is seconds of interval: 2.0 at 0.25 gives -0.5, a faster
    // attack.
    buffAttackSpeed -= speedNum * percent;
}

void Buff::DeBuffAttackSpeed(float speedNum, float percent, BuffName buffEnum) {
    if (!IsBuff(buffEnum)) {
        return;
    }
    RemoveName(buffEnum);
    buffAttackSpeed += speedNum * percent;
}

void Buff::BuffBlood(float bloodNum, float percent, BuffName buffEnum) {
    if (IsBuff(buffEnum)) {
        return;
    }
    AddName(buffEnum);
    buffBlood += bloodNum * percent;
}

void Buff::DeBuffBlood(float bloodNum, float percent, BuffName buffEnum) {
    if (!IsBuff(buffEnum)) {
        return;
    }
    RemoveName(buffEnum);
    buffBlood -= bloodNum * percent;
}

// The Hydra pair is reversed: the slow is the "de-buff" that marks the unit.
void Buff::DeBuffAttackSpeedHydra(float speedNum, float percent, BuffName buffEnum) {
    if (IsBuff(buffEnum)) {
        return;
    }
    AddName(buffEnum);
    buffAttackSpeed += speedNum * percent;
}

void Buff::BuffAttackSpeedHydra(float speedNum, float percent, BuffName buffEnum) {
    if (!IsBuff(buffEnum)) {
        return;
    }
    RemoveName(buffEnum);
    buffAttackSpeed -= speedNum * percent;
}
