/*
 * Adds one skill bonus to a player-side unit's stats at start, then reports the start to the
 * achievements; without the skill object only the report is made.
 */
#include "units/HellFireMonster.h"

#include "battle/BattleSkillDataInit.h"
#include "platform/Engine.h"

void HellFireMonster::OnStart() {
    if (!mMonsterConfig.isActor) {
        return;
    }
    platform::GameObject* holder = GetEngine().FindObject(BattleSkillDataInit::ObjectName);
    if (auto* bsd = holder ? holder->GetComponent<BattleSkillDataInit>() : nullptr) {
        float bonus = bsd->HellFireData();
        mMonsterConfig.blood += bonus;
        mMonsterConfig.oriBlood += bonus;
        mMonsterConfig.attack += bonus;
    }
    _achieveEventPublisher.NotifyAchieveHellFireTimes();
}
