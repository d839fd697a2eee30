/*
 * Fills the fourteen skill numbers from one table that pairs each member with a skill record, a
 * field of it and the unit whose bought level raises it. Awake walks the table once, taking the
 * base through InitialField and then applying the record's formula. The globals must already hold
 * the table manager and the player data, since nothing is retried later.
 */
#include "battle/BattleSkillDataInit.h"

#include <string>

#include "core/Globals.h"
#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "tables/DataTableManager.h"
#include "tables/MathEvaluate.h"
#include "tables/SkillConfig.h"

namespace {

enum class Field { Attack, Cd, Probability, Duration, AttackSpeed };

float InitialField(const SkillStruct& s, Field f) {
    switch (f) {
    case Field::Attack:
        return s.attack;
    case Field::Cd:
        return s.cd;
    case Field::Probability:
        return s.probability;
    case Field::Duration:
        return s.duration;
    case Field::AttackSpeed:
        return s.attackSpeed;
    }
    // Reached only by a value outside the enumerators, as each listed field returns above.
    return 0.0f;
}

} // namespace

void BattleSkillDataInit::Awake() {
    // Property, skill record, initial field, unit id of the level key, logged.
    struct Row {
        // Used only in log lines; the lookups go by the two ids.
        const char* name;
        int skillId;
        Field field;
        int unitId;
        bool logged;
        float* out;
    };
    // Not static, because the out pointers aim at this instance's members.
    const Row rows[] = {
        {"PaladinHeal", 1, Field::Attack, 3, false, &mPaladinHeal},
        {"WitchCD", 2, Field::Cd, 4, false, &mWitchCD},
        {"HelicopterProbility", 4, Field::Probability, 6, true, &mHelicopterProbility},
        {"ImperialKnightDuration", 5, Field::Duration, 7, false, &mImperialKnightDuration},
        {"RobotAttack", 6, Field::Attack, 8, true, &mRobotAttack},
        {"GoblinMoney", 7, Field::Attack, 103, true, &mGoblinMoney},
        {"ShamanSkill", 8, Field::AttackSpeed, 104, true, &mShamanSkill},
        {"GiantBlade", 11, Field::Attack, 108, true, &mGiantBlade},
        {"SiegeBlood", 12, Field::Probability, 109, true, &mSiegeBlood},
        {"HellBoundSkill", 13, Field::Attack, 1003, true, &mHellBoundSkill},
        {"SkeletonData", 14, Field::Probability, 1004, true, &mSkeletonData},
        {"UnDyingAttack", 15, Field::Attack, 1005, true, &mUnDyingAttack},
        {"HellFireData", 17, Field::Probability, 1009, true, &mHellFireData},
        {"HydraDesAS", 18, Field::AttackSpeed, 1010, true, &mHydraDesAS},
    };
    const Globals& g = Globals::Instance();
    DataTableManager* tables = g.MDataTableManager.Get();
    DataCenter* data = g.MDataCenter.Get();
    for (const Row& t : rows) {
        const SkillStruct* s = tables ? tables->GetSkillConfig(t.skillId) : nullptr;
        // A missing record zeroes its own number and the loop goes on, so one bad row doesn't cost
        // the others.
        if (!s) {
            platform::Log::Error("SkillConfig has no record " + std::to_string(t.skillId) +
                                 " for " + t.name);
            *t.out = 0.0f;
            continue;
        }
        float value = InitialField(*s, t.field);
        // The level is stored under the unit's key, not the skill's: WitchCD reads record 2 but
        // the level of unit 4. Without player data, -1 leaves the base value.
        int level = data ? data->GetSkillLevel(MathEvaluate::FormatSkillString(t.unitId)) : -1;
        if (level > 0) {
            try {
                // If the formula throws, the assignment never happens, so value still holds the
                // base field and is stored below.
                value = MathEvaluate::ProbalilityCalculate(level, value, s->skillUpgradeFormula);
            } catch (const FormulaError& e) {
                platform::Log::Error("SkillConfig record " + std::to_string(s->id) +
                                     " field skillUpgradeFormula: " + e.what());
            }
        }
        *t.out = value;
        if (t.logged) {
            platform::Log::Info(std::string("!!!!----") + t.name + ": " +
                                MathEvaluate::FormatNumber(value));
        }
    }
}
