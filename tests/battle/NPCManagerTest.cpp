/*
 * Checks how a unit is created from its record and found again by id in the two-sided registry.
 * Creation tests vary the stage, side, stored level and content and look at the unit or the log;
 * registry tests kill, reset or strike and then ask about old ids. An id joins a slot with a
 * generation, so a reused slot still gives a new id, and a holder of an old id can notice that its
 * unit is gone. CheckAlive returns true for a unit that is gone, and GiveDamage likewise when it
 * finds no unit for the id.
 */
#include "battle/NPCManager.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "platform/log/Log.h"
#include "profile/DataCenter.h"

namespace {

using battle_test::BattleEngine;
using battle_test::UnitRow;

// The upgrade row adds 1 to attack and defence and 10 to blood per step; the global record
// gives 2 steps on medium stages and 4 on hard ones.
TEST(NPCManager, UpgradeStepsFollowTheSideTheStageAndTheStoredLevel) {
    struct Case {
        int stage;
        bool isActor;
        int storedLevel; // 1 and below: the starting level
        int steps;
    };
    // Enemies get 13 steps at stages 22, 30 and 42, 2 at 43 and 84, 4 at 85 and 127, and none at
    // 10, 21 and 130. A player's unit gets its stored level less one, so 5 gives 4, except at
    // stages 18 and 28, where 13 and 19 apply instead.
    const Case cases[] = {
        {10, false, 0, 0},  {21, false, 0, 0},  {22, false, 0, 13}, {30, false, 0, 13},
        {42, false, 0, 13}, {43, false, 0, 2},  {84, false, 0, 2},  {85, false, 0, 4},
        {127, false, 0, 4}, {130, false, 0, 0}, {5, true, 0, 0},    {5, true, 1, 0},
        {5, true, 2, 1},    {5, true, 5, 4},    {18, true, 1, 13},  {18, true, 7, 13},
        {28, true, 0, 19},  {30, true, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << (c.isActor ? " actor" : " enemy")
                                        << " level " << c.storedLevel);
        BattleEngine b;
        b.scenes->SetSceneID(c.stage);
        if (c.storedLevel > 1) { // unit levels start at 1; the setter adds levels
            b.fx.Manager<DataCenter>()->SetLevelStore(1, c.storedLevel - 1);
        }
        MonsterBase* m = b.Spawn(1, c.isActor);
        ASSERT_NE(m, nullptr);
        const MonsterStruct& s = m->GetMonsterConfig();
        // For 13 steps this means attack 23, defence 13 and blood 230.
        EXPECT_FLOAT_EQ(s.attack, 10.0f + c.steps);
        EXPECT_FLOAT_EQ(s.defense, 0.0f + c.steps);
        EXPECT_FLOAT_EQ(s.blood, 100.0f + 10.0f * c.steps);
        // The ori fields keep the record's own values, untouched by the steps.
        EXPECT_FLOAT_EQ(s.oriBlood, 100.0f);
        EXPECT_FLOAT_EQ(s.oriAttackInterval, 1.0f);
    }
}

TEST(NPCManager, CreatedUnitCarriesItsSideTagsAndTriggerWidth) {
    for (bool isActor : {true, false}) {
        SCOPED_TRACE(isActor ? "actor" : "enemy");
        BattleEngine b;
        UnitRow row;
        row.attackRange = 1.75f;
        b.Units({row});
        MonsterBase* m = b.Spawn(1, isActor);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetGameObject().GetTag(), isActor ? "Actor" : "Enemy");
        EXPECT_EQ(m->GetMonsterConfig().EnemyTag, isActor ? "Enemy" : "Actor");
        EXPECT_EQ(m->GetMonsterConfig().isActor, isActor);
        auto* range =
            m->GetGameObject().FindChild("FootmanCollider")->GetComponent<platform::BoxCollider>();
        // The record's attack range becomes the width of the trigger box; the height does not
        // follow it.
        EXPECT_FLOAT_EQ(range->GetSize().x, 1.75f);
        EXPECT_FLOAT_EQ(range->GetSize().y, 0.5f);
        // Every box on the side's layer, meeting only the other side: allies never test each other.
        for (platform::BoxCollider* box :
             m->GetGameObject().GetComponentsInChildren<platform::BoxCollider>(true)) {
            EXPECT_EQ(box->GetLayer(), BattleLayers::Side(isActor));
            EXPECT_EQ(box->GetMask(),
                      platform::BoxCollider::LayerBit(BattleLayers::Side(!isActor)));
        }
        const NPCManager::NPCDictionary& mine =
            isActor ? b.registry->GetActorDictionary() : b.registry->GetEnemyDictionary();
        const NPCManager::NPCDictionary& theirs =
            isActor ? b.registry->GetEnemyDictionary() : b.registry->GetActorDictionary();
        ASSERT_EQ(mine.size(), 1u);
        EXPECT_EQ(mine[0].npcID, m->GetMonsterConfig().npcID);
        EXPECT_TRUE(theirs.empty());
        EXPECT_FALSE(b.registry->CheckAlive(m->GetMonsterConfig().npcID, isActor));
        // An id counts just on its own side: asked of the other side, the living unit is reported
        // as gone.
        EXPECT_TRUE(b.registry->CheckAlive(m->GetMonsterConfig().npcID, !isActor));
    }
}

// A record naming a kind that is not built, a missing template or a template without its
// trigger box: logged, nothing created, nothing registered.
TEST(NPCManager, RecordsNamingMissingContentCreateNothing) {
    struct Case {
        const char* name;
        std::string monsterClass;
        std::string prefabName;
        const char* logged;
    };
    const Case cases[] = {
        {"kind not built", "PaladinMonster", "Footman", "is not a unit kind"},
        {"not a unit kind", "FarAttack", "Footman", "is not a unit kind"},
        {"no template", "FootmanMonster", "Nowhere", "no template Monster/Nowhere"},
        {"no trigger box", "FootmanMonster", "Boxless", "no trigger box child BoxlessCollider"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleEngine b;
        b.fx.AddTemplate("Monster/Boxless", R"(<object name="Boxless"><SpriteAnimator/></object>)");
        UnitRow row;
        row.monsterClass = c.monsterClass;
        row.prefabName = c.prefabName;
        b.Units({row});
        // The root objects are counted before the attempt, to show below that no half-made unit is
        // left behind.
        size_t roots = b.fx.engine.Roots().size();
        platform::LogCapture log;
        EXPECT_EQ(b.registry->CreateNPC(b.Record(1), false), nullptr);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(b.registry->GetEnemyDictionary().empty());
        // A frame runs first, so that an object marked for destruction during the failed attempt
        // is gone before the count.
        b.Frames(1);
        EXPECT_EQ(b.fx.engine.Roots().size(), roots);
    }
}

TEST(NPCManager, UnboughtUnitsAreRefusedExceptOnPresetStages) {
    struct Case {
        int stage;
        bool bought;
        bool isActor;
        bool created;
    };
    // The first two rows differ just in the purchase. Stages 18, 0 and 112 let the player's unit
    // through unbought, and the last row shows that an enemy is not asked for a purchase.
    const Case cases[] = {
        {5, false, true, false}, {5, true, true, true},    {18, false, true, true},
        {0, false, true, true},  {112, false, true, true}, {5, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.stage << " bought " << c.bought << " actor " << c.isActor);
        BattleEngine b;
        UnitRow row;
        // With this set, record 1 has to be bought before a player's unit of it is created on an
        // ordinary stage.
        row.rmbBuy = 40;
        b.Units({row});
        b.scenes->SetSceneID(c.stage);
        if (c.bought) {
            b.fx.Manager<DataCenter>()->SetRaceBuyID(1);
        }
        platform::LogCapture log;
        bool created = b.registry->CreateNPC(b.Record(1), c.isActor) != nullptr;
        EXPECT_EQ(created, c.created);
        EXPECT_EQ(log.Has(platform::LogLevel::Error, "!!! Fei Fa Chuang Jian!!!!"), !c.created);
    }
}

TEST(NPCManager, ADeadUnitsIdFindsNothingEvenWhenItsSlotIsReused) {
    BattleEngine b;
    MonsterBase* first = b.Spawn(1, true);
    int id = first->GetMonsterConfig().npcID;
    first->OnDestory();
    EXPECT_TRUE(b.registry->CheckAlive(id, true));
    EXPECT_EQ(b.registry->GetFirstEnemy(id), nullptr);
    EXPECT_TRUE(b.registry->GetActorDictionary().empty());
    MonsterBase* second = b.Spawn(1, true);
    int reused = second->GetMonsterConfig().npcID;
    // The freed slot is taken again, so the generation alone tells the two ids apart.
    EXPECT_EQ(NPCManager::SlotOf(reused), NPCManager::SlotOf(id));
    EXPECT_NE(reused, id);
    EXPECT_EQ(b.registry->GetFirstEnemy(id), nullptr);
    EXPECT_EQ(b.registry->GetFirstEnemy(reused), &second->GetGameObject());
    MonsterStruct attacker = b.Record(1);
    // True means no unit was found. Were ids matched by slot alone, this blow would fall on the
    // second unit, which is why its blood is checked next.
    EXPECT_TRUE(b.registry->GiveDamage(id, true, attacker, Buff(), nullptr));
    EXPECT_FLOAT_EQ(second->GetMonsterConfig().blood, 100.0f);
    // The text form is the slot, a colon and the generation.
    EXPECT_EQ(NPCManager::FormatNPCID(reused),
              std::to_string(NPCManager::SlotOf(reused)) + ":" +
                  std::to_string(NPCManager::GenerationOf(reused)));
}

// After a reset no earlier id matches, though the units' objects are still there, and the
// death of such a unit leaves the new battle's registry alone.
TEST(NPCManager, ResetForgetsEveryUnitOfTheEarlierBattle) {
    BattleEngine b;
    MonsterBase* actor = b.Spawn(1, true);
    MonsterBase* enemy = b.Spawn(1, false);
    int actorId = actor->GetMonsterConfig().npcID;
    int enemyId = enemy->GetMonsterConfig().npcID;
    b.registry->Reset();
    EXPECT_TRUE(b.registry->GetActorDictionary().empty());
    EXPECT_TRUE(b.registry->GetEnemyDictionary().empty());
    EXPECT_TRUE(b.registry->CheckAlive(actorId, true));
    EXPECT_TRUE(b.registry->CheckAlive(enemyId, false));
    EXPECT_EQ(b.registry->GetFirstEnemy(actorId), nullptr);
    MonsterBase* fresh = b.Spawn(1, true);
    int freshId = fresh->GetMonsterConfig().npcID;
    // The new id must differ from both old ones even if it takes one of their slots, so
    // generations cannot start again at a reset.
    EXPECT_NE(freshId, actorId);
    EXPECT_NE(freshId, enemyId);
    // The dying unit still carries its old id; matching it by slot alone could remove the fresh
    // unit instead.
    actor->OnDestory(); // a leftover of the earlier battle dies
    ASSERT_EQ(b.registry->GetActorDictionary().size(), 1u);
    EXPECT_FALSE(b.registry->CheckAlive(freshId, true));
}

TEST(NPCManager, MortarHitsShowTheirEffectOnTheTarget) {
    for (bool fromMortar : {true, false}) {
        SCOPED_TRACE(fromMortar ? "mortar" : "footman");
        BattleEngine b;
        b.fx.AddTemplate("Skill/MortarParticle",
                         R"(<object name="MortarParticle" position="0.1 0.2 0">
                                                      <SpriteAnimator/></object>)");
        MonsterBase* target = b.Spawn(1, true);
        // Both shooters strike with the same attacker record, so the object's name is what decides
        // whether the effect is shown.
        platform::GameObject* shooter =
            b.fx.engine.CreateObject(fromMortar ? "Mortar(Clone)" : "Footman");
        MonsterStruct attacker = b.Record(1);
        EXPECT_FALSE(b.registry->GiveDamage(target->GetMonsterConfig().npcID, true, attacker,
                                            Buff(), shooter));
        // GiveDamage writes the shooter into the attacker struct, so the caller must pass one it
        // can change.
        EXPECT_EQ(attacker.damageFromObj.Get(), shooter);
        platform::GameObject* at = target->GetGameObject().FindChild("BeAttackParticlePosition");
        ASSERT_EQ(at->GetChildCount(), fromMortar ? 1u : 0u);
        if (fromMortar) {
            // The template gives x and y, and z is set to -1 in place of its 0.
            glm::vec3 p = at->GetChild(0)->GetTransform().GetLocalPosition();
            EXPECT_FLOAT_EQ(p.x, 0.1f);
            EXPECT_FLOAT_EQ(p.y, 0.2f);
            EXPECT_FLOAT_EQ(p.z, -1.0f);
        }
        // An id no longer registered gets no effect.
        int id = target->GetMonsterConfig().npcID;
        target->OnDestory();
        EXPECT_TRUE(b.registry->GiveDamage(id, true, attacker, Buff(), shooter));
        // No frame has run since the death, so the anchor can still be read; its count is what it
        // was before this blow.
        EXPECT_EQ(at->GetChildCount(), fromMortar ? 1u : 0u);
    }
}

} // namespace
