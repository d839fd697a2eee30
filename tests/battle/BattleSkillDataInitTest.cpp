/*
 * Checks that the skill values a battle component offers come from the skill table, raised by the
 * levels stored in the profile. AddSkills puts a table text into a fresh engine, SetSkillLevel
 * stores a level under the unit's skill key, and the component is then added and read through its
 * getters. Table and level must be in place before the component is added, because the tests read
 * it straight afterwards without running a frame.
 */
#include "battle/BattleSkillDataInit.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "tables/MathEvaluate.h"

namespace {

using battle_test::BattleEngine;

// Skill records whose fields tell each other apart: cd 2, attack 3, duration 5, probability 7,
// attack speed 0.25; each level adds 10.
void AddSkills(BattleEngine& b) {
    std::string text = frame_test::Header(15);
    for (int id : {1, 2, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 17, 18}) {
        // The {0}+10 cell is the level formula, with {0} as the value reached so far: an attack of
        // 3 at level 2 goes 3, 13, 23.
        text += frame_test::Row({std::to_string(id), "s", "1", "2", "3", "4", "5", "6", "7", "0.25",
                                 "{0}+10", "9", "1", "{0}", "1"});
    }
    b.fx.engine.GetResources().AddText("Config/SkillConfig", text);
    // Dropping the parsed entry makes the next lookup read the text added above and not a table
    // loaded earlier.
    Globals::Instance().MDataTableManager.Get()->Registry().configs.erase("SkillConfig");
}

void SetSkillLevel(DataCenter& data, int unitId, int level) {
    std::string key = MathEvaluate::FormatSkillString(unitId);
    int current = data.GetSkillLevel(key);
    // The setter adds to the stored level, so the difference is passed: from 1 to 3 it adds 2. On
    // a negative reading the full level goes in.
    data.SetSkillLevel(key, current < 0 ? level : level - current);
}

TEST(BattleSkillDataInit, EachValueIsItsRecordsFieldRaisedOncePerSkillLevel) {
    struct Case {
        int unitId; // whose skill level is set
        int level;
        float (BattleSkillDataInit::*value)() const;
        float expected;
    };
    const Case cases[] = {
        {3, 0, &BattleSkillDataInit::PaladinHeal, 3},
        {3, 2, &BattleSkillDataInit::PaladinHeal, 23},
        {4, 1, &BattleSkillDataInit::WitchCD, 12},
        {6, 0, &BattleSkillDataInit::HelicopterProbility, 7},
        {7, 3, &BattleSkillDataInit::ImperialKnightDuration, 35},
        {8, 1, &BattleSkillDataInit::RobotAttack, 13},
        {103, 1, &BattleSkillDataInit::GoblinMoney, 13},
        {104, 1, &BattleSkillDataInit::ShamanSkill, 10.25f},
        {108, 0, &BattleSkillDataInit::GiantBlade, 3},
        {109, 1, &BattleSkillDataInit::SiegeBlood, 17},
        {1003, 1, &BattleSkillDataInit::HellBoundSkill, 13},
        {1004, 2, &BattleSkillDataInit::SkeletonData, 27},
        {1005, 1, &BattleSkillDataInit::UnDyingAttack, 13},
        {1009, 1, &BattleSkillDataInit::HellFireData, 17},
        {1010, 1, &BattleSkillDataInit::HydraDesAS, 10.25f},
        {3, 2, &BattleSkillDataInit::WitchCD, 2}, // another kind's level counts not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unitId << " level " << c.level);
        BattleEngine b;
        AddSkills(b);
        // Rows with level 0 leave the profile untouched and expect the bare record value.
        if (c.level > 0) {
            SetSkillLevel(*b.fx.Manager<DataCenter>(), c.unitId, c.level);
        }
        auto* bsd = b.fx.engine.CreateObject(std::string(BattleSkillDataInit::ObjectName))
                        ->AddComponent<BattleSkillDataInit>();
        EXPECT_FLOAT_EQ((bsd->*c.value)(), c.expected);
    }
}

TEST(BattleSkillDataInit, LogsEveryValueButTheHealTheSheepCooldownAndTheInvincibility) {
    BattleEngine b;
    AddSkills(b);
    // Capturing starts before the component is added, so that its start-up messages are caught.
    platform::LogCapture log;
    b.fx.engine.CreateObject("SkillDataInit")->AddComponent<BattleSkillDataInit>();
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "!!!!----HelicopterProbility: 7"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "!!!!----HydraDesAS: 0.25"));
    EXPECT_FALSE(log.Contains("PaladinHeal"));
    EXPECT_FALSE(log.Contains("WitchCD"));
    EXPECT_FALSE(log.Contains("ImperialKnightDuration"));
}

} // namespace
