/*
 * Stores the names in force as bits of one integer and leaves the stat operations empty for a
 * subclass to fill.
 */
#include "battle/BuffBase.h"

namespace {

uint32_t Bit(BuffName name) {
    // Hydra, 4, gives 16; a name's value must stay below 32 for the shift to be valid.
    return 1u << static_cast<uint32_t>(name);
}

} // namespace

bool BuffBase::IsBuff(BuffName buffEnum) const {
    return (buffName & Bit(buffEnum)) != 0;
}

void BuffBase::BuffAttack(float, float, BuffName) {}
void BuffBase::DeBuffAttack(float, float, BuffName) {}
void BuffBase::BuffAttackSpeed(float, float, BuffName) {}
void BuffBase::DeBuffAttackSpeed(float, float, BuffName) {}
void BuffBase::BuffBlood(float, float, BuffName) {}
void BuffBase::DeBuffBlood(float, float, BuffName) {}
void BuffBase::BuffAttackSpeedHydra(float, float, BuffName) {}
void BuffBase::DeBuffAttackSpeedHydra(float, float, BuffName) {}

// With the names gone, a later taking-off does nothing, so the zeroed offsets aren't pushed past
// zero.
void BuffBase::Clear() {
    buffName = 0;
    buffAttack = 0.0f;
    buffAttackSpeed = 0.0f;
}

void BuffBase::AddName(BuffName buffEnum) {
    buffName |= Bit(buffEnum);
}

void BuffBase::RemoveName(BuffName buffEnum) {
    buffName &= ~Bit(buffEnum);
}
