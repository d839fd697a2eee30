/*
 * Puts units through damage, death, buffs, skill permission, castle attacks and fights in a small
 * running battle. The usual path is to give the fixture unit records, spawn units from them, then
 * either call OnDamage directly or run frames until a condition holds, and read the unit, the
 * registry, the panel or the scene. Records, stage and profile levels are set before Spawn, as the
 * unit is built from them. A unit that dies leaves the registry at once and has lost its
 * MonsterBase after the next frame, so later checks go through ids or weak references.
 */
#include "battle/MonsterBase.h"

#include <gtest/gtest.h>

#include "battle/AttackEffect.h"
#include "battle/BattleFixture.h"
#include "core/EventManager.h"
#include "platform/Engine.h"
#include "platform/anim/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/DataCenter.h"
#include "tables/MathEvaluate.h"

namespace {

// A unit kind that notes its death step.
class DyingMonster : public MonsterBase {
public:
    explicit DyingMonster(int* deaths) : mDeaths(deaths) {}
    // The base step is not called, so a death here just adds one and leaves the object in place
    // for the test to remove.
    void OnDestory() override { ++*mDeaths; }

private:
    int* mDeaths;
};

// Removing a unit's object, at once or at the end of the frame, is not its death.
TEST(MonsterBase, RemovingTheObjectDoesNotRunTheDeathStep) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "immediate" : "end of frame");
        platform::Engine engine;
        int deaths = 0;
        platform::GameObject* unit = engine.CreateObject("Unit");
        DyingMonster* monster = unit->AddComponent<DyingMonster>(&deaths);
        // One real death shows that the counter works, so the 1 expected at the end means removal
        // added nothing.
        monster->OnDestory();
        EXPECT_EQ(deaths, 1);
        if (immediate) {
            engine.DestroyImmediate(unit);
        } else {
            // Destroy takes effect at the end of a frame, hence the RunFrame before the count is
            // read.
            engine.Destroy(unit);
            engine.RunFrame();
        }
        EXPECT_EQ(deaths, 1);
    }
}

} // namespace

namespace {

using battle_test::BattleEngine;
using battle_test::UnitRow;

// Sets just the strength and the armour-table type; the other fields keep what MonsterStruct gives
// them.
MonsterStruct Attacker(float attack, int attackType) {
    MonsterStruct a;
    a.attack = attack;
    a.attackType = attackType;
    return a;
}

// Armour factors of the fixture: attack type 1 does 1.5 against armour 2 and 1 otherwise, type 4
// does 1 against all, type 3 has no row (factor -1).
TEST(MonsterBaseDamage, HitsGoThroughTheArmourTableAndTheDefence) {
    struct Case {
        const char* name;
        float attack;
        float buffPercent; // of the attack, as the attacker's attack buff
        int attackType;
        int defenseType;
        float defense;
        // The result of the hit test, with the buff: (attack + buff) * factor - defence. The first
        // row gives (10 + 5) * 1.5 - 4 = 18.5.
        float damage;
        // What the blood falls by, without the buff and not below 0: (attack - defence) * factor,
        // so the first row loses (10 - 4) * 1.5 = 9. With defence 12 the same sum is negative and
        // the blood stays put; type 4 leaves the defence out and loses the full 10.
        float bloodLost;
    };
    const Case cases[] = {
        {"buffed hit with factor 1.5", 10, 0.5f, 1, 2, 4, 18.5f, 9},
        {"defence above attack", 10, 0, 1, 1, 12, -2, 0},
        {"type 4 ignores defence", 10, 0, 4, 1, 12, 10, 10},
        {"type 4 buff counts in the test only", 10, 0.5f, 4, 1, 12, 15, 10},
        {"buff passes the test, the loss is never a heal", 10, 0.5f, 1, 1, 12, 3, 0},
        {"no armour row", 10, 0, 3, 1, 0, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleEngine b;
        UnitRow row;
        row.defense = c.defense;
        row.defenseType = c.defenseType;
        b.Units({row});
        MonsterBase* target = b.Spawn(1, true);
        MonsterStruct attacker = Attacker(c.attack, c.attackType);
        Buff buff;
        buff.BuffAttack(c.attack, c.buffPercent, BuffName::WishAttack);
        target->OnDamage(attacker, buff);
        EXPECT_FLOAT_EQ(target->Damage(), c.damage);
        EXPECT_FLOAT_EQ(100.0f - target->GetMonsterConfig().blood, c.bloodLost);
    }
}

// Each kind's threshold: a hit that leaves exactly 0 blood kills only the kinds that die at 0.
TEST(MonsterBaseDamage, DeathThresholdPerKind) {
    struct Case {
        const char* monsterClass;
        const char* prefab;
        bool diesAtZero;
    };
    const Case cases[] = {
        {"FootmanMonster", "Footman", false},
        {"NinjaMonster", "Ninja", false},
        {"ArcherMonster", "Archer", false},
        {"OrcFootmanMonster", "OrcFootman", true},
        {"OrcArcherMonster", "OrcArcher", false},
        {"OrcVultureHumanMonster", "OrcVultureHuman", false},
        {"IMPMonster", "IMP", false},
        {"SpiderMonster", "Spider", false},
        {"SkeletonMonster", "Skeleton", true},
        {"HellFireMonster", "HellFire", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monsterClass);
        BattleEngine b;
        UnitRow row;
        row.monsterClass = c.monsterClass;
        row.prefabName = c.prefab;
        b.Units({row});
        MonsterBase* m = b.Spawn(1, false);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->MonsterName(), c.prefab);
        // 100 against the starting 100, with factor 1 and no defence, lands exactly on 0, the one
        // value where the kinds differ.
        MonsterStruct exact = Attacker(100, 1);
        m->OnDamage(exact, Buff());
        EXPECT_FLOAT_EQ(m->GetMonsterConfig().blood, 0.0f);
        EXPECT_EQ(m->IsDead(), c.diesAtZero);
        // Half a point more takes the survivors below 0; the kinds already dead must simply stay
        // dead. No frame has run, so m can still be read.
        MonsterStruct more = Attacker(0.5f, 1);
        m->OnDamage(more, Buff());
        EXPECT_TRUE(m->IsDead());
        EXPECT_TRUE(b.registry->GetEnemyDictionary().empty());
    }
}

TEST(MonsterBaseDamage, AKilledEnemyPaysItsBountyOnceAndAPlayersUnitNothing) {
    for (bool isActor : {false, true}) {
        SCOPED_TRACE(isActor ? "actor" : "enemy");
        BattleEngine b;
        // The reset is itself counted as a payment, which is why the counts below start at 1.
        b.panel->UpdateMoney(0.0f, true);
        MonsterBase* m = b.Spawn(1, isActor);
        int id = m->GetMonsterConfig().npcID;
        MonsterStruct killer = Attacker(150, 1);
        // GiveDamage returns false when it found the unit and struck it, even with a killing blow,
        // and true when the id is no longer registered.
        EXPECT_FALSE(b.registry->GiveDamage(id, isActor, killer, Buff(), nullptr));
        ASSERT_TRUE(m->IsDead());
        // This path goes round the registry, so the unit's own dead state has to stop a second
        // bounty.
        m->OnDamage(killer, Buff()); // a skill hitting the corpse directly
        EXPECT_TRUE(b.registry->GiveDamage(id, isActor, killer, Buff(), nullptr));
        EXPECT_FLOAT_EQ(b.panel->money, isActor ? 0.0f : 18.0f);
        EXPECT_EQ(b.panel->payments, isActor ? 1 : 2); // the reset, then the bounty
    }
}

TEST(MonsterBaseDamage, ARemovedUnitLeavesTheRegistryWithoutDying) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "immediate" : "end of frame");
        battle_test::BattleEngine b;
        b.panel->UpdateMoney(0.0f, true);
        MonsterBase* m = b.Spawn(1, false);
        // The id is read now, because m points to nothing valid once the object is destroyed.
        int id = m->GetMonsterConfig().npcID;
        int kills = 0;
        auto subscription = EventManager::Subscribe("AchieveEvent:AchieveKillMonsterCount");
        // The handler refers to the local counter, so it has to be unsubscribed before the loop
        // body ends.
        subscription->Handler([&](const EventArgs&) { ++kills; });
        if (immediate) {
            b.fx.engine.DestroyImmediate(&m->GetGameObject());
        } else {
            b.fx.engine.Destroy(&m->GetGameObject());
            b.Frames(1);
        }
        subscription->Unsubscribe();
        // CheckAlive answers true when the unit is gone, the reverse of what its name suggests.
        EXPECT_TRUE(b.registry->CheckAlive(id, false));
        EXPECT_TRUE(b.registry->GetEnemyDictionary().empty());
        EXPECT_EQ(b.panel->money, 0.0f);
        EXPECT_EQ(kills, 0);
    }
}

TEST(MonsterBaseDamage, DyingRemovesTheBodyAndFadesTheObjectOut) {
    struct Case {
        const char* deathClip; // the template's DeathClip, or none
        const char* played;
    };
    const Case cases[] = {{nullptr, "Die"}, {"OrcDie", "OrcDie"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        BattleEngine b;
        if (c.deathClip) {
            std::string xml = battle_test::UnitTemplate("Footman");
            // The death clip element goes in just before the Rigidbody; insert throws if the
            // template has no such text. This has to be done before Spawn, which builds the unit
            // from the template.
            xml.insert(xml.find("<Rigidbody/>"),
                       std::string("<DeathClip clip=\"") + c.deathClip + "\"/>");
            b.fx.AddTemplate("Monster/Footman", xml);
            b.fx.engine.GetClips().LoadText(
                R"(<clips><clip name="OrcDie" fps="8" wrap="once"><frame sprite="s"/><frame sprite="s"/></clip></clips>)",
                "death");
        }
        MonsterBase* m = b.Spawn(1, false);
        platform::GameObject* object = &m->GetGameObject();
        platform::Weak<platform::GameObject> weak = object->GetWeak();
        MonsterStruct killer = Attacker(150, 1);
        m->OnDamage(killer, Buff());
        // One frame lets the removal of the components and boxes take effect while the object
        // itself stays to play its clip and fade.
        b.Frames(1);
        ASSERT_TRUE(weak.IsAlive());
        EXPECT_EQ(object->GetComponent<MonsterBase>(), nullptr);
        EXPECT_EQ(object->GetComponent<platform::Rigidbody>(), nullptr);
        EXPECT_TRUE(object->GetComponentsInChildren<platform::BoxCollider>(true).empty());
        EXPECT_FALSE(object->FindChild("Shadow")->IsActiveSelf());
        EXPECT_FALSE(object->FindChild("BeAttackParticlePosition")->IsActiveSelf());
        auto* animator = object->GetComponent<platform::SpriteAnimator>();
        EXPECT_TRUE(animator->IsPlaying(c.played));
        float y = object->GetTransform().GetPosition().y;
        b.Frames(30);
        EXPECT_GT(object->GetTransform().GetPosition().y, y);
        EXPECT_LT(object->GetComponent<platform::SpriteRenderer>()->GetColor().a, 1.0f);
        // After this 131 frames have passed since the death, a little over two seconds at 60
        // frames a second, and the fade must have ended with the object destroyed.
        b.Frames(100);
        EXPECT_FALSE(weak.IsAlive());
    }
}

// The wish bonuses of a player's unit: attack wish level L gives record 1's percent at L of the
// table attack, blood wish record 2's of the table blood; the blood upgrade then applies to the
// sum. Percents of the fixture: 0.1 and 0.2 at level 1, each further level adds 0.1.
TEST(MonsterBaseBuffs, WishBonusesApplyToPlayersUnitsOnce) {
    struct Case {
        bool isActor;
        int attackLevel;
        int bloodLevel;
        int storedLevel;
        float buffAttack;
        float blood;
    };
    // With a table attack of 20, attack wish 2 gives 20 * 0.2 = 4, and with blood 100, blood wish
    // 2 gives 100 * 0.3 = 30. The row with stored level 2 adds one upgrade step of 10 to 120,
    // making 130, while its attack buff stays at 2 because the percent is taken from the table
    // value and not from the upgraded one.
    const Case cases[] = {
        {true, 1, 0, 0, 2, 100}, {true, 0, 1, 0, 0, 120},  {true, 2, 2, 0, 4, 130},
        {true, 1, 1, 2, 2, 130}, {false, 2, 2, 0, 0, 100}, {true, 0, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.isActor ? "actor" : "enemy") << " wishes " << c.attackLevel << "/"
                     << c.bloodLevel << " level " << c.storedLevel);
        BattleEngine b;
        UnitRow row;
        row.attack = 20;
        b.Units({row});
        DataCenter* data = b.fx.Manager<DataCenter>();
        data->SetAttackLevel(c.attackLevel);
        data->SetBloodLevel(c.bloodLevel);
        if (c.storedLevel > 1) { // unit levels start at 1; the setter adds levels
            data->SetLevelStore(1, c.storedLevel - 1);
        }
        MonsterBase* m = b.Spawn(1, c.isActor);
        EXPECT_NEAR(m->GetBUffAttack(), c.buffAttack, 1e-5);
        EXPECT_NEAR(m->GetMonsterConfig().blood, c.blood, 1e-4);
        // With wish level 0, or on an enemy, the name itself is not entered; it is not merely in
        // force with a zero offset.
        EXPECT_EQ(m->IsBuff(BuffName::WishAttack), c.buffAttack != 0.0f);
        // The table blood is kept apart from the raised blood, so wishes and upgrades leave it at
        // 100.
        EXPECT_FLOAT_EQ(m->GetMonsterConfig().oriBlood, 100.0f);
        m->InitBuff(); // a second application changes nothing
        EXPECT_NEAR(m->GetBUffAttack(), c.buffAttack, 1e-5);
    }
}

TEST(MonsterBaseBuffs, TheHydraSlowLengthensTheIntervalUntilReversed) {
    BattleEngine b;
    UnitRow row;
    row.attackInterval = 2.0f;
    b.Units({row});
    MonsterBase* m = b.Spawn(1, true);
    m->ChangeAddIntervalBuff(0.5f, BuffName::Hydra);
    m->ChangeAddIntervalBuff(0.5f, BuffName::Hydra);
    // The slow is kept in the unit's Buff, so the effective interval is the sum of the two: 2 + 2
    // * 0.5 = 3, the second call being refused because the name is already in force.
    EXPECT_FLOAT_EQ(m->GetMonsterConfig().attackInterval + m->GetBuff().GetBuffAttackSpeed(), 3.0f);
    m->ChangeReduceIntervalBuff(0.5f, BuffName::Hydra);
    EXPECT_FLOAT_EQ(m->GetMonsterConfig().attackInterval + m->GetBuff().GetBuffAttackSpeed(), 2.0f);
}

TEST(MonsterBaseSkill, PermissionNeedsAllThreePartsForPlayersUnitsOffTheTrialStages) {
    struct Case {
        int stage;
        bool isActor;
        int parts;
        bool permitted;
    };
    // On stage 5 two parts are too few and three are enough; stages 0, 18 and 28 ask for none, and
    // neither does an enemy.
    const Case cases[] = {
        {5, true, 0, false}, {5, true, 2, false}, {5, true, 3, true},  {0, true, 0, true},
        {18, true, 0, true}, {28, true, 1, true}, {5, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " parts " << c.parts);
        BattleEngine b;
        b.scenes->SetSceneID(c.stage);
        for (int i = 0; i < c.parts; ++i) {
            b.fx.Manager<DataCenter>()->SetSkillParts(MathEvaluate::FormatSkillPartsString(1, i));
        }
        MonsterBase* m = b.Spawn(1, c.isActor);
        b.Frames(1);
        EXPECT_EQ(m->IsHaveSkill(), c.permitted);
    }
}

// A player's unit touching the enemy castle takes the whole part of its attack off the castle on
// the frame it touches, then on the first frame after each attack interval.
TEST(MonsterBaseCastle, TheAttackClockAtTheCastle) {
    BattleEngine b;
    UnitRow row;
    row.attack = 10.75f;
    b.Units({row});
    MonsterBase* m = b.Spawn(1, true, -3.3f);
    uint64_t touched = 0;
    b.FramesUntil([&] {
        // Overwritten at each check, so it ends up holding the frame in which the touch was first
        // seen.
        touched = b.fx.engine.GetTime().FrameCount();
        return m->IsCastleReached();
    });
    ASSERT_TRUE(m->IsCastleReached());
    // The half second past the third interval leaves room for late frames, yet stops well short of
    // a fifth hit.
    b.Frames(60 * 3 + 30);
    const auto& hits = b.scene->enemyHits;
    ASSERT_EQ(hits.size(), 5u); // the set-up, then hits at about 0, 1, 2 and 3 s
    EXPECT_EQ(hits[1].frame, touched);
    for (size_t i = 1; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].num, -10);
        if (i > 1) {
            uint64_t gap = hits[i].frame - hits[i - 1].frame;
            // An interval of 1 s ends on the first frame at or past it, so summed frame times may
            // come to 60 or 61 frames.
            EXPECT_TRUE(gap == 60 || gap == 61) << gap;
        }
    }
    // The set-up entry at index 0 is no hit, so four hits of 10 come off the 1000.
    EXPECT_EQ(b.scene->initEnemyBlood, 1000 - 40);
    EXPECT_TRUE(b.scene->actorHits.size() == 1u); // only the set-up
    EXPECT_EQ(m->MonsterStatus(), MonsterStatusEnum::attack);
}

} // namespace

namespace {

using battle_test::BattleEngine;
using battle_test::UnitRow;

// A standing fighter (id 1) and standing targets (id 2) that hit back for nothing.
std::vector<UnitRow> FightRows(float targetBlood) {
    UnitRow fighter;
    fighter.blood = 1000;
    // Speed 0 keeps both sides where they are spawned, so the spawn positions decide who is in
    // reach.
    fighter.moveSpeed = 0;
    UnitRow target;
    target.id = 2;
    target.attack = 0;
    target.blood = targetBlood;
    target.moveSpeed = 0;
    return {fighter, target};
}

TEST(MonsterBaseFight, FightsTheFirstOpponentUntilItDiesThenTheNext) {
    BattleEngine b;
    // At 10 a hit, 15 blood lasts two hits, 15 to 5 to below 0, so the order of the fight can be
    // seen and no hit lands on exactly 0, where a footman would still live.
    b.Units(FightRows(15));
    MonsterBase* fighter = b.Spawn(1, true, 0.0f);
    MonsterBase* first = b.Spawn(2, false, -0.3f);
    MonsterBase* second = b.Spawn(2, false, -0.4f);
    b.FramesUntil([&] { return fighter->EnemyIds().size() == 2; });
    ASSERT_EQ(fighter->EnemyIds().size(), 2u);
    // Units are held by id: a dead unit's object goes once it has faded.
    int hitFirst = fighter->EnemyIds()[0].npcID;
    int other = fighter->EnemyIds()[1].npcID;
    // Either unit may come first in the list; what matters is that the fighter finishes that one
    // before it turns to the other.
    EXPECT_TRUE(hitFirst == first->GetMonsterConfig().npcID ||
                hitFirst == second->GetMonsterConfig().npcID);
    b.FramesUntil([&] { return b.registry->CheckAlive(hitFirst, false); });
    ASSERT_TRUE(b.registry->CheckAlive(hitFirst, false));
    ASSERT_NE(b.registry->GetMonster(other), nullptr);
    EXPECT_FLOAT_EQ(b.registry->GetMonster(other)->GetMonsterConfig().blood, 15.0f);
    EXPECT_EQ(fighter->EnemyIds().size(), 1u);
    b.FramesUntil([&] { return b.registry->CheckAlive(other, false); });
    EXPECT_TRUE(b.registry->CheckAlive(other, false));
    b.Frames(2);
    EXPECT_TRUE(fighter->EnemyIds().empty());
    EXPECT_EQ(fighter->MonsterStatus(), MonsterStatusEnum::run); // lane clear: walk on
    EXPECT_FLOAT_EQ(fighter->GetMonsterConfig().blood, 1000.0f);
}

// An opponent killed by someone else between two attacks is dropped at the next attack time
// without an attack started at it; the next attack goes to the second opponent a frame later.
TEST(MonsterBaseFight, AnOpponentKilledElsewhereIsDroppedWithoutAnAttack) {
    BattleEngine b;
    b.Units(FightRows(1000));
    MonsterBase* fighter = b.Spawn(1, true, 0.0f);
    b.Spawn(2, false, -0.3f);
    b.Spawn(2, false, -0.4f);
    auto* animator = fighter->GetGameObject().GetComponent<platform::SpriteAnimator>();
    b.FramesUntil(
        [&] { return fighter->EnemyIds().size() == 2 && animator->IsPlaying("FootmanAttack"); });
    b.FramesUntil([&] { return !animator->IsPlaying("FootmanAttack"); }); // the first hit landed
    ASSERT_EQ(fighter->EnemyIds().size(), 2u);
    int firstId = fighter->EnemyIds()[0].npcID;
    // The fighter keeps the dead id in its list until its next attack time, so the wait below ends
    // on the frame that drops it.
    b.registry->GetMonster(firstId)->OnDestory();
    b.FramesUntil([&] { return fighter->EnemyIds().size() == 1; });
    ASSERT_EQ(fighter->EnemyIds().size(), 1u);
    EXPECT_NE(fighter->EnemyIds()[0].npcID, firstId);
    EXPECT_FALSE(animator->IsPlaying("FootmanAttack"));
    b.Frames(1);
    EXPECT_TRUE(animator->IsPlaying("FootmanAttack"));
}

// Dies inside the contact pass, taking the opponent that touched it along.
class KamikazeMonster : public MonsterBase {
public:
    KamikazeMonster() : MonsterBase("Footman", "") {}

protected:
    void TriggerEnterLogic(platform::BoxCollider& other) override {
        // The base goes first so that the contact is handled as usual before both units die.
        MonsterBase::TriggerEnterLogic(other);
        if (auto* unit = other.GetGameObject().GetComponent<MonsterBase>()) {
            MonsterStruct lethal;
            lethal.attack = 1e6f;
            lethal.attackType = 1;
            unit->OnDamage(lethal, Buff());
        }
        OnDestory();
    }
};

// Dies inside its own attack clip's completion, right after its hits.
class BrittleMonster : public MonsterBase {
public:
    BrittleMonster() : MonsterBase("Footman", "BladeParticle") {}

protected:
    void CheckAttackEnemyCount() override {
        // The base lands the hits first; dying before that would leave the opponent at 100 instead
        // of 90.
        MonsterBase::CheckAttackEnemyCount();
        OnDestory();
    }
};

TEST(MonsterBaseFight, UnitsDyingInsideContactAndAnimationCallbacksLeaveTheBattleSound) {
    struct Case {
        const char* monsterClass;
        bool opponentDies;
    };
    const Case cases[] = {{"KamikazeMonster", true}, {"BrittleMonster", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monsterClass);
        BattleEngine b;
        // Records name their kind as text, so both classes must be registered in the factory
        // before a unit is spawned from them.
        b.fx.engine.GetFactory().Register<KamikazeMonster>("KamikazeMonster");
        b.fx.engine.GetFactory().Register<BrittleMonster>("BrittleMonster");
        std::vector<UnitRow> rows = FightRows(100);
        rows[0].monsterClass = c.monsterClass;
        // Gives the opponent real blows, unlike the other fights, though 5 a hit is far too little
        // to kill a unit with 1000 blood.
        rows[1].attack = 5;
        b.Units(rows);
        MonsterBase* unit = b.Spawn(1, true, 0.0f);
        MonsterBase* opponent = b.Spawn(2, false, -0.3f);
        MonsterBase* bystander = b.Spawn(2, false, -3.0f);
        platform::Weak<platform::GameObject> unitObject = unit->GetGameObject().GetWeak();
        platform::Weak<platform::GameObject> opponentObject = opponent->GetGameObject().GetWeak();
        int bystanderId = bystander->GetMonsterConfig().npcID;
        int unitId = unit->GetMonsterConfig().npcID;
        int opponentId = opponent->GetMonsterConfig().npcID;
        b.FramesUntil([&] { return b.registry->CheckAlive(unitId, true); });
        ASSERT_TRUE(b.registry->CheckAlive(unitId, true));
        EXPECT_EQ(b.registry->CheckAlive(opponentId, false), c.opponentDies);
        if (!c.opponentDies) {
            // the one hit it delivered
            EXPECT_FLOAT_EQ(b.registry->GetMonster(opponentId)->GetMonsterConfig().blood, 90.0f);
        }
        EXPECT_TRUE(b.registry->GetActorDictionary().empty());
        b.Frames(200); // the fade-outs end and their objects go
        EXPECT_FALSE(unitObject.IsAlive());
        EXPECT_EQ(opponentObject.IsAlive(), !c.opponentDies);
        EXPECT_FALSE(b.registry->CheckAlive(bystanderId, false));
    }
}

} // namespace

namespace {

// Each unit builds its attack effect once, shows it at its blow and hides it when its clip ends;
// the next blow shows the same object again.
TEST(MonsterBaseEffects, TheAttackEffectIsBuiltOnceAndShownAtEachBlow) {
    battle_test::BattleEngine b;
    b.fx.AddTemplate("Skill/BladeParticle", R"(<object name="BladeParticle" position="-0.04 0.01 0">
        <SpriteRenderer sprite="s"/><SpriteAnimator clip="Blade"/></object>)");
    // The clip lasts 2 / 12 s, much less than the 1 s between attacks, so the effect has time to
    // end before the next blow.
    b.fx.engine.GetClips().LoadText(
        R"(<clips><clip name="Blade" fps="12" wrap="once"><frame sprite="s"/><frame sprite="s"/></clip></clips>)",
        "effect");
    b.Units(FightRows(1000));
    MonsterBase* fighter = b.Spawn(1, true, 0.0f);
    b.Spawn(2, false, -0.3f);
    platform::GameObject* anchor = fighter->GetGameObject().FindChild("AttackParticlePosition");
    b.FramesUntil([&] { return anchor->GetChildCount() == 1; });
    ASSERT_EQ(anchor->GetChildCount(), 1u);
    platform::Weak<platform::GameObject> effect = anchor->GetChild(0)->GetWeak();
    auto* shown = effect->GetComponent<AttackEffect>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsShowing());
    // x and y come from the template, while the template's z of 0 is replaced by -1.
    glm::vec3 p = effect->GetTransform().GetLocalPosition();
    EXPECT_FLOAT_EQ(p.x, -0.04f);
    EXPECT_FLOAT_EQ(p.y, 0.01f);
    EXPECT_FLOAT_EQ(p.z, -1.0f); // on a player's unit
    b.FramesUntil([&] { return !shown->IsShowing(); });
    EXPECT_FALSE(shown->IsShowing());
    // Hiding sets the alpha to 0 and leaves the object in place, so the next blow needs no new
    // one.
    EXPECT_EQ(effect->GetComponent<platform::SpriteRenderer>()->GetColor().a, 0.0f);
    b.FramesUntil([&] { return shown->IsShowing(); }); // the next blow
    EXPECT_TRUE(shown->IsShowing());
    EXPECT_EQ(effect->GetComponent<platform::SpriteRenderer>()->GetColor().a, 1.0f);
    EXPECT_EQ(anchor->GetChildCount(), 1u);
    EXPECT_EQ(anchor->GetChild(0), effect.Get());
}

} // namespace
