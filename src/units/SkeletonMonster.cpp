/*
 * Raises a player-side unit's blood, oriBlood and attack by one bonus at start; enemies, or a
 * battle without the skill object, keep their configured values.
 */
#include "units/SkeletonMonster.h"

#include "battle/BattleSkillDataInit.h"
#include "platform/Engine.h"

void SkeletonMonster::OnStart() {
    if (!mMonsterConfig.isActor) {
        return;
    }
    platform::GameObject* holder = GetEngine().FindObject(BattleSkillDataInit::ObjectName);
    auto* bsd = holder ? holder->GetComponent<BattleSkillDataInit>() : nullptr;
    if (!bsd) {
        return;
    }
    float bonus = bsd->SkeletonData();
    mMonsterConfig.blood += bonus;
    mMonsterConfig.oriBlood += bonus;
    mMonsterConfig.attack += bonus;
}
