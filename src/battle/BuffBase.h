#pragma once

#include <cstdint>

#include "battle/BuffName.h"

// The buff set every unit carries: three additive offsets (to the nominal attack of its hits, to
// its attack interval, to its blood at creation) and the names in force, so that one buff is never
// applied twice and is taken off only if it was applied. It holds no timers: the skill that
// applies a buff takes it off. The base only answers IsBuff and Clear; Buff gives the stat
// operations their meaning.
class BuffBase {
public:
    virtual ~BuffBase() = default;

    // Whether the name is in force.
    virtual bool IsBuff(BuffName buffEnum) const;

    // The stat operations; n is the unit's current stat, percent a fraction. Nothing here.
    virtual void BuffAttack(float attackNum, float percent, BuffName buffEnum);
    virtual void DeBuffAttack(float attackNum, float percent, BuffName buffEnum);
    virtual void BuffAttackSpeed(float speedNum, float percent, BuffName buffEnum);
    virtual void DeBuffAttackSpeed(float speedNum, float percent, BuffName buffEnum);
    virtual void BuffBlood(float bloodNum, float percent, BuffName buffEnum);
    virtual void DeBuffBlood(float bloodNum, float percent, BuffName buffEnum);
    virtual void BuffAttackSpeedHydra(float speedNum, float percent, BuffName buffEnum);
    virtual void DeBuffAttackSpeedHydra(float speedNum, float percent, BuffName buffEnum);

    // Empties the names and zeroes the attack and interval offsets; the blood offset stays.
    virtual void Clear();

    // Added to the attacker's attack in the nominal damage of a hit.
    float GetBuffAttack() const { return buffAttack; }
    // Seconds added to the attack interval each time an attack starts; negative is faster.
    float GetBuffAttackSpeed() const { return buffAttackSpeed; }
    // Added once to the unit's blood when it is created.
    float GetBuffBlood() const { return buffBlood; }

protected:
    void AddName(BuffName buffEnum);
    void RemoveName(BuffName buffEnum);

    float buffAttack = 0.0f;
    float buffAttackSpeed = 0.0f;
    float buffBlood = 0.0f;

private:
    // One bit per name: a set without allocation, copied with the buff set.
    uint32_t buffName = 0;
};
