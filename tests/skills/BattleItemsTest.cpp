/*
 * Runs battle items against a live battle and checks the resulting monster blood, castle blood and
 * item stock. A fresh BattlePanel in each test supplies the battle, the panel and the engine, so
 * no blood or stock carries over. Items are started either by the panel's button handlers or
 * directly through ItemBase::Use, and the effect is then read back from the monster's config or
 * from the battle's initActorBlood.
 */
#include <gtest/gtest.h>

#include "battle/MonsterBase.h"
#include "skills/ItemAddCastleBlood.h"
#include "skills/ItemCastalDefense.h"
#include "skills/ItemKillAll.h"
#include "ui/BattlePanelFixture.h"

namespace {

using panel_test::BattlePanel;

// Passes a null object on as null, so a failed spawn ends in the caller's ASSERT_TRUE instead of a
// crash.
MonsterBase* Unit(platform::GameObject* o) {
    return o ? o->GetComponent<MonsterBase>() : nullptr;
}

// Kill all is one strong hit through the ordinary damage road: defence counts, and a unit with
// enough blood survives it.
TEST(BattleItems, KillAllHitsEveryEnemyOnceThroughTheDamageRules) {
    BattlePanel b;
    MonsterBase* weak = Unit(b.s.battle->CreateNPC(1, false));   // 100 blood, no defence
    MonsterBase* strong = Unit(b.s.battle->CreateNPC(2, false)); // 200 blood, 30 defence
    MonsterBase* ours = Unit(b.s.battle->CreateNPC(2, true));
    ASSERT_TRUE(weak && strong && ours);
    // Read before the click: the hit of 150 exceeds this unit's 100 blood, and the pointer must
    // not be followed once the unit is gone.
    int weakID = weak->GetMonsterConfig().npcID;
    b.panel->Item2ButtonOnClick();
    EXPECT_TRUE(b.s.npc->CheckAlive(weakID, false)); // true: gone from the registry
    EXPECT_FLOAT_EQ(strong->GetMonsterConfig().blood, 200.0f - (150.0f - 30.0f));
    EXPECT_FLOAT_EQ(ours->GetMonsterConfig().blood, 200.0f);
    EXPECT_EQ(b.s.npc->GetEnemyDictionary().size(), 1u);
}

TEST(BattleItems, CastleRepairRoundsHalvesToEvenAndStopsAtFullBlood) {
    BattlePanel b;
    // Makes room for the repair; before is read after this loss, so the +10 below measures the
    // repair alone.
    b.s.battle->SetActorCastalBlood(-50, false);
    int before = b.s.battle->initActorBlood;
    b.s.data->SetShopListItem("itemRootaddblood", 2);
    b.panel->ItemAddBloodButtonOnClick();
    EXPECT_EQ(b.s.battle->initActorBlood, before + 10); // 10.5 rounds to the even 10
    EXPECT_EQ(b.s.data->GetShopListItem("itemRootaddblood"), 1);
    // Only 5 below full, less than the 10 gained above, so the result must stop at CastleBlood().
    // The item is still used up.
    b.s.battle->SetActorCastalBlood(b.s.battle->CastleBlood() - 5, true);
    b.panel->ItemAddBloodButtonOnClick();
    EXPECT_EQ(b.s.battle->initActorBlood, b.s.battle->CastleBlood());
    EXPECT_EQ(b.s.data->GetShopListItem("itemRootaddblood"), 0);
}

TEST(BattleItems, CastleDefenceHitsOnlyTheUnitsInItsZoneAndAnEmptyZoneIsHarmless) {
    BattlePanel b;
    ItemBase::Use<ItemCastalDefense>(b.s.fx.engine, {40.0f});
    // The item works through a temporary object, which exists right after the call and is gone one
    // frame later.
    EXPECT_NE(b.s.fx.engine.FindObject("EmptyGameObject"), nullptr);
    b.s.fx.Frames(1);
    EXPECT_EQ(b.s.fx.engine.FindObject("EmptyGameObject"), nullptr); // the carrier is gone

    MonsterBase* inside = Unit(b.s.battle->CreateNPC(2, false));
    MonsterBase* outside = Unit(b.s.battle->CreateNPC(2, false));
    ASSERT_TRUE(inside && outside);
    inside->GetGameObject().GetTransform().SetPosition({1.75f, 0.0f, 1.0f});
    outside->GetGameObject().GetTransform().SetPosition({-2.5f, 0.0f, 1.0f});
    b.s.fx.Frames(3);
    ItemBase::Use<ItemCastalDefense>(b.s.fx.engine, {40.0f});
    // Attack 40 less this unit's 30 defence leaves 10 damage.
    EXPECT_FLOAT_EQ(inside->GetMonsterConfig().blood, 200.0f - 10.0f);
    EXPECT_FLOAT_EQ(outside->GetMonsterConfig().blood, 200.0f);
}

} // namespace
