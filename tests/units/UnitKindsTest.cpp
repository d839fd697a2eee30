// The kinds that change the shared behaviour without a skill component: the skeleton's and the
// hellfire's bonus on the player's side, and the archers' arrows (FarAttack).

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/BattleSkillDataInit.h"
#include "core/EventManager.h"
#include "platform/Engine.h"
#include "units/FarAttack.h"

namespace {

using battle_test::BattleEngine;
using battle_test::UnitRow;

TEST(UnitKinds, SkeletonAndHellFireGrowByTheirSkillParameterOnThePlayersSideOnly) {
    struct Case {
        const char* monsterClass;
        const char* prefab;
        bool isActor;
        float bonus;
        int hellFireEvents;
    };
    const Case cases[] = {
        {"SkeletonMonster", "Skeleton", true, 15, 0},
        {"SkeletonMonster", "Skeleton", false, 0, 0},
        {"HellFireMonster", "HellFire", true, 7, 1},
        {"HellFireMonster", "HellFire", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.monsterClass << (c.isActor ? " actor" : " enemy"));
        BattleEngine b;
        auto* bsd = b.fx.engine.CreateObject("SkillDataInit")->AddComponent<BattleSkillDataInit>();
        bsd->SetSkeletonData(15);
        bsd->SetHellFireData(7);
        UnitRow row;
        row.monsterClass = c.monsterClass;
        row.prefabName = c.prefab;
        b.Units({row});
        int events = 0;
        auto subscription = EventManager::Subscribe("AchieveEvent:AchieveHellFireTimes");
        subscription->Handler([&](const EventArgs&) { ++events; });
        MonsterBase* m = b.Spawn(1, c.isActor);
        b.Frames(1);
        subscription->Unsubscribe();
        EXPECT_FLOAT_EQ(m->GetMonsterConfig().blood, 100 + c.bonus);
        EXPECT_FLOAT_EQ(m->GetMonsterConfig().oriBlood, 100 + c.bonus);
        EXPECT_FLOAT_EQ(m->GetMonsterConfig().attack, 10 + c.bonus);
        EXPECT_EQ(events, c.hellFireEvents);
    }
}

FarAttack* FirstArrow(BattleEngine& b) {
    std::vector<FarAttack*> arrows = b.fx.engine.FindComponents<FarAttack>();
    return arrows.empty() ? nullptr : arrows.front();
}

// The human archer's arrow art points along +x, so a player's arrow is the one turned; the orc
// archer's points along -x, so its arrow flies opposite and an enemy's is the one turned.
TEST(UnitKinds, ArchersLooseArrowsTowardsTheirOpponents) {
    struct Case {
        const char* monsterClass;
        const char* prefab;
        bool isActor;
        bool turned;
    };
    const Case cases[] = {
        {"ArcherMonster", "Archer", true, true},
        {"ArcherMonster", "Archer", false, false},
        {"OrcArcherMonster", "OrcArcher", true, false},
        {"OrcArcherMonster", "OrcArcher", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.monsterClass << (c.isActor ? " actor" : " enemy"));
        BattleEngine b;
        b.fx.AddTemplate(
            std::string("Bullet/") + c.prefab + "Bullet",
            R"(<object name="Arrow"><BoxCollider size="0.2 0.05 1" isTrigger="true"/></object>)");
        UnitRow shooter;
        shooter.monsterClass = c.monsterClass;
        shooter.prefabName = c.prefab;
        shooter.attackRange = 2.2f;
        shooter.moveSpeed = 0;
        UnitRow target;
        target.id = 2;
        target.attack = 0;
        target.moveSpeed = 0;
        b.Units({shooter, target});
        b.fx.AddTemplate(std::string("Monster/") + c.prefab,
                         battle_test::UnitTemplate(c.prefab, -1.1f));
        float toward = c.isActor ? -1.0f : 1.0f; // where the opponents are
        MonsterBase* archer = b.Spawn(1, c.isActor, 0.0f);
        b.Spawn(2, !c.isActor, 2.0f * toward);
        b.FramesUntil([&] { return FirstArrow(b) != nullptr; });
        FarAttack* arrow = FirstArrow(b);
        ASSERT_NE(arrow, nullptr);
        platform::Weak<platform::GameObject> arrowObject = arrow->GetGameObject().GetWeak();
        glm::vec3 start = arrow->GetTransform().GetPosition();
        glm::vec3 shoot = archer->GetGameObject()
                              .FindChild(std::string(c.prefab) + "Shoot")
                              ->GetTransform()
                              .GetPosition();
        EXPECT_FLOAT_EQ(start.x, shoot.x);
        EXPECT_NEAR(std::abs(arrow->GetTransform().GetEulerAngles().y), c.turned ? 180.0f : 0.0f,
                    1e-3);
        b.Frames(10);
        ASSERT_TRUE(arrowObject.IsAlive());
        EXPECT_GT((arrow->GetTransform().GetPosition().x - start.x) * toward, 0.3f);
        b.Frames(25); // half a second of flight, short of the target two units away
        ASSERT_TRUE(arrowObject.IsAlive());
        EXPECT_FALSE(arrow->IsFlying()); // kept, hidden, for the next shot
        EXPECT_FALSE(arrowObject->GetComponent<platform::BoxCollider>()->IsEnabled());
        b.FramesUntil([&] { return arrow->IsFlying(); });
        EXPECT_EQ(b.fx.engine.FindComponents<FarAttack>().size(), 1u);
        EXPECT_NEAR(arrow->GetTransform().GetPosition().x, shoot.x,
                    0.04);   // back at the bow, its first step made
        archer->OnDestory(); // the archer dies with its arrow in flight: the arrow goes at its end
        b.Frames(35);
        EXPECT_FALSE(arrowObject.IsAlive());
    }
}

TEST(UnitKinds, AnArrowStopsAtTheFirstOpponentItTouches) {
    BattleEngine b;
    b.fx.AddTemplate(
        "Bullet/ArcherBullet",
        R"(<object name="Arrow"><BoxCollider size="0.2 0.05 1" isTrigger="true"/></object>)");
    UnitRow shooter;
    shooter.monsterClass = "ArcherMonster";
    shooter.prefabName = "Archer";
    shooter.attackRange = 2.2f;
    shooter.moveSpeed = 0;
    UnitRow target;
    target.id = 2;
    target.attack = 0;
    target.moveSpeed = 0;
    b.Units({shooter, target});
    b.Spawn(1, true, 0.0f);
    b.Spawn(2, false, -0.6f);
    b.FramesUntil([&] { return FirstArrow(b) != nullptr; });
    ASSERT_NE(FirstArrow(b), nullptr);
    platform::Weak<platform::GameObject> arrow = FirstArrow(b)->GetGameObject().GetWeak();
    FarAttack* flight = arrow->GetComponent<FarAttack>();
    int frames = b.FramesUntil([&] { return !flight->IsFlying(); }, 60);
    EXPECT_FALSE(flight->IsFlying());
    EXPECT_LT(frames, 20); // well before its half second
}

} // namespace
