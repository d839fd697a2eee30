/*
 * Plays whole battles through SceneEngine and checks spawns, money, castle blood, results, stored
 * progress and the look of the field. A test fills a StageRow, calls Start(), then steps frames or
 * strikes a castle directly, and reads the managers, panels and labels. A strike that empties a
 * castle settles the battle inside the call, so results are read without another frame. Cases in a
 * loop build their own SceneEngine, so progress does not pass between them; only Begin() continues
 * with the same data.
 */
#include "battle/BattleScene.h"

#include <gtest/gtest.h>

#include "battle/BattleSceneFixture.h"
#include "core/GuideManager.h"
#include "platform/fx/ShakePosition.h"
#include "platform/log/Log.h"
#include "profile/ProfileFixture.h"
#include "tables/GameDefines.h"

namespace {

using battle_test::GlobalRow;
using battle_test::SceneEngine;
using battle_test::StageRow;
using platform::LogCapture;
using platform::LogLevel;
using profile_test::ScopedDebugFlag;

// Spawn times of the enemy units in the first seconds, with their record ids.
struct Spawn {
    // Game time read after the frame in which the unit was first seen, so it can lie up to one
    // frame past the due time.
    double time;
    int unit;
};

// Compares the enemy list before and after each frame and takes whatever was added at its end.
// Units present on entry are not reported, and a unit that vanished in the meantime would hide a
// new one.
std::vector<Spawn> WatchSpawns(SceneEngine& s, int frames) {
    std::vector<Spawn> spawns;
    size_t seen = s.EnemyUnits().size();
    for (int i = 0; i < frames; ++i) {
        s.fx.Frames(1);
        std::vector<int> now = s.EnemyUnits();
        for (size_t k = seen; k < now.size(); ++k) {
            spawns.push_back({s.Time(), now[k]});
        }
        seen = now.size();
    }
    return spawns;
}

TEST(BattleSceneWaves, FirstWaveArrivesAtItsStartTimeOneEnemyPerInterval) {
    SceneEngine s;
    StageRow stage;
    stage.startTime = 5.0f;
    stage.waves[0] = "1|1|2";
    stage.wavetime = 30.0f;
    s.Start(stage);
    // Twenty seconds cover all three units but end before the 30-second wave time is over, so a
    // second wave cannot add to the count.
    std::vector<Spawn> spawns = WatchSpawns(s, 60 * 20);
    ASSERT_EQ(spawns.size(), 3u);
    const double due[] = {5.0, 7.0, 9.0};
    const int units[] = {1, 1, 2};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A unit comes on the first frame past its due time, so the bound is strict; 0.02 s is a
        // little more than one frame of 1/60 s.
        EXPECT_GT(spawns[i].time, due[i]);
        EXPECT_LT(spawns[i].time, due[i] + 0.02);
        EXPECT_EQ(spawns[i].unit, units[i]);
    }
    EXPECT_EQ(s.battle->WaveTimes(), 0);
}

TEST(BattleSceneWaves, LastWaveRepeatsAndTheWaveCountGoesOn) {
    SceneEngine s;
    StageRow stage;
    stage.startTime = 0.0f;
    stage.intervals = std::vector<float>(7, 0.1f);
    stage.waves = {"1", "1", "1", "1", "1", "1", "2|2"};
    stage.wavetime = 0.5f;
    s.Start(stage);
    s.fx.Frames(60 * 6);
    // WaveNumber() is an index that stops at the last of the seven waves, while WaveTimes() goes
    // on counting. Six seconds at 0.5 s a wave is about 12 waves; asking for 10 leaves room for
    // frame rounding.
    EXPECT_EQ(s.battle->WaveNumber(), 6);
    EXPECT_GE(s.battle->WaveTimes(), 10);
    std::vector<int> units = s.EnemyUnits();
    ASSERT_FALSE(units.empty());
    // Only the seventh wave holds unit 2, so finding it last shows that this wave is the one
    // repeating.
    EXPECT_EQ(units.back(), 2);
}

TEST(BattleSceneWaves, EnemyStandsAtItsCastleFacingThePlayer) {
    struct Case {
        int unit;
        bool bigAlwaysLaneZero;
    };
    for (Case c : {Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.unit);
        SceneEngine s;
        s.Start(StageRow{});
        // Twelve units are made because units can land in different lanes; whichever lane is
        // given, the position must fit it.
        for (int i = 0; i < 12; ++i) {
            platform::GameObject* o = s.battle->CreateNPC(c.unit, false);
            ASSERT_NE(o, nullptr);
            int npcID = o->GetComponent<MonsterBase>()->GetMonsterConfig().npcID;
            // Lanes are looked up by the id given to the unit in this battle, not by its id in the
            // table.
            int lane = s.battle->LaneOf(npcID);
            ASSERT_GE(lane, 0);
            ASSERT_LT(lane, 6);
            if (c.bigAlwaysLaneZero) {
                EXPECT_EQ(lane, 0);
            }
            // Height for each lane, in steps of 0.07, while depth moves 0.01 nearer per lane. Lane
            // 2, with the castle at x -3.1 and z 1, gives x -2.7, y 0.06 and z 0.88.
            const float seeds[] = {0.2f, 0.13f, 0.06f, -0.01f, -0.08f, -0.15f};
            glm::vec3 p = o->GetTransform().GetPosition();
            glm::vec3 castle = s.enemyCastle->GetTransform().GetPosition();
            EXPECT_FLOAT_EQ(p.x, castle.x + 0.4f);
            EXPECT_FLOAT_EQ(p.y, seeds[lane]);
            EXPECT_FLOAT_EQ(p.z, castle.z - 0.1f - 0.01f * static_cast<float>(lane));
            EXPECT_NEAR(o->GetTransform().GetEulerAngles().y, 180.0f, 0.01f);
        }
    }
}

TEST(BattleSceneReserves, ReserveStartsOnTheFrameTheCastleCrossesItsFraction) {
    SceneEngine s;
    StageRow stage;
    stage.percent1 = 0.5f;
    stage.trigger1 = "2|2";
    stage.interval1 = 1.0f;
    s.Start(stage);
    // 1000 - 499 leaves 501, one above the 500 that half stands for; the next strike of 1 lands
    // exactly on it. The ordinary waves start at 1000 s, so any unit seen here is a reserve.
    s.battle->SetEnemyCastalBlood(-499, false);
    s.fx.Frames(30);
    EXPECT_TRUE(s.EnemyUnits().empty()) << "501 of 1000 is above half";
    s.battle->SetEnemyCastalBlood(-1, false);
    s.fx.Frames(1);
    EXPECT_EQ(s.EnemyUnits(), std::vector<int>{2}) << "the first reserve unit comes that frame";
    double crossed = s.Time();
    std::vector<Spawn> later = WatchSpawns(s, 120);
    // Two units at 1 s apart: the first came at the crossing, the second follows, and nothing more
    // comes in the two seconds watched.
    ASSERT_EQ(later.size(), 1u);
    EXPECT_NEAR(later[0].time - crossed, 1.0, 0.02);
}

TEST(BattleSceneReserves, ReserveWithIntervalMinusOneNeverComes) {
    SceneEngine s;
    StageRow stage;
    // A fraction of 1 is met at full blood, so only the interval of -1 can be holding the reserve
    // back. The strike leaves 100 blood, which keeps the battle running.
    stage.percent1 = 1.0f;
    stage.trigger1 = "2|2";
    stage.interval1 = -1.0f;
    s.Start(stage);
    s.battle->SetEnemyCastalBlood(-900, false);
    s.fx.Frames(120);
    EXPECT_TRUE(s.EnemyUnits().empty());
}

TEST(BattleSceneMoney, StartingMoneyThenATenthOfTheRateEveryTenthOfASecond) {
    SceneEngine s;
    StageRow stage;
    stage.moneyInit = 100;
    stage.moneyLimit = 777;
    GlobalRow global;
    global.moneyPerSecond = 60.0f;
    s.Start(stage, global);
    ASSERT_NE(s.panel, nullptr);
    EXPECT_FLOAT_EQ(s.panel->money, 100.0f);
    EXPECT_EQ(s.battle->GetMoneyLimit(), 777);
    // The starting money has been paid by now, so counting from here leaves only the ticks.
    int before = s.panel->payments;
    s.fx.Frames(60);
    int ticks = s.panel->payments - before;
    // A tick is due once more than 0.1 s has gathered, the excess dropped: a little under ten.
    EXPECT_GE(ticks, 8);
    // Six frames of 1/60 s only just make 0.1 s, so a tick often needs a seventh: 60 / 7 gives 8
    // full ticks in the second.
    EXPECT_LE(ticks, 9);
    // A rate of 60 a second pays 6 a tick, so 8 ticks end at 148.
    EXPECT_FLOAT_EQ(s.panel->money, 100.0f + 6.0f * static_cast<float>(ticks));
}

TEST(BattleSceneCastle, HardStagesDrainThePlayersCastleWithoutShaking) {
    struct Case {
        int stage;
        bool drains;
    };
    // The two sides of the boundary, 84 and 85, and the endless stage 127, which drains as well.
    for (Case c : {Case{84, false}, Case{85, true}, Case{127, true}}) {
        SCOPED_TRACE(c.stage);
        SceneEngine s;
        StageRow stage;
        stage.id = c.stage;
        GlobalRow global;
        global.hardReduceBloodPersecond = 7;
        s.Start(stage, global);
        // Three and a half seconds hold three whole drains of 7, hence 21; the spare half second
        // keeps the count away from the edge of a tick.
        s.fx.Frames(60 * 3 + 30);
        // Despite its name, initActorBlood holds the current blood: 979 after the drains.
        int lost = 1000 - s.battle->initActorBlood;
        EXPECT_EQ(lost, c.drains ? 21 : 0);
        // The drain must not add a shake component to the castle.
        EXPECT_EQ(s.actorCastle->GetComponent<platform::ShakePosition>(), nullptr);
        EXPECT_EQ(s.Label("ActorCastleRoot/ActorBlood"),
                  std::to_string(s.battle->initActorBlood) + "/1000");
    }
}

TEST(BattleSceneCastle, HealsUpToFullAndNotAtZero) {
    SceneEngine s;
    GlobalRow global;
    global.actorCastal = 100;
    s.Start(StageRow{}, global);
    s.battle->SetActorCastalBlood(-5, false);
    // The amount heals even when passed as negative: 95 and 20 would make 115, and the result is
    // held at 100.
    EXPECT_TRUE(s.battle->AddActorCastleBlood(-20));
    EXPECT_EQ(s.battle->initActorBlood, 100);
    EXPECT_FALSE(s.battle->CanAddActorCastleBlood());
    // With true the value is set outright; with false it is added to the current blood, so a 0
    // would change nothing. Reaching 0 loses the battle at once, and a fallen castle can no longer
    // be healed.
    s.battle->SetActorCastalBlood(0, true);
    EXPECT_FALSE(s.battle->AddActorCastleBlood(20));
    EXPECT_EQ(s.battle->initActorBlood, 0);
    ASSERT_TRUE(s.battle->Result().has_value());
    EXPECT_FALSE(s.battle->Result()->win);
}

TEST(BattleSceneCastle, EndlessStageHidesTheEnemyBloodAboveFiveDigits) {
    struct Case {
        int stage;
        int blood;
        const char* label;
    };
    // The endless stage hides the maximum in both cases and the current value only from 100000 up.
    // The last label is split before its slash because two question marks and a slash form a
    // trigraph in older C++.
    for (Case c : {Case{5, 1000, "1000/1000"},
                   Case{127, 99999,
                        "99999/"
                        "?????"},
                   Case{127, 100000,
                        "?????"
                        "/?????"}}) {
        SCOPED_TRACE(c.label);
        SceneEngine s;
        StageRow stage;
        stage.id = c.stage;
        stage.monsterCastal = c.blood;
        s.Start(stage);
        EXPECT_EQ(s.Label("EnemyCastleRoot/EnemyBlood"), c.label);
    }
}

// The end of a battle: once, whichever castle falls first.
TEST(BattleSceneEnd, BothCastlesFallingInOneFrameDecideOnce) {
    // Declared before the engine, so it is in place before the battle is built and is destroyed
    // only after it.
    ScopedDebugFlag release{false};
    SceneEngine s;
    s.Start(StageRow{});
    s.fx.Frames(1);
    // Both strikes overshoot the 1000 blood by far. The first settles the battle as a win, so the
    // second may empty the player's castle but must neither add a second result call nor store a
    // loss.
    s.battle->SetEnemyCastalBlood(-5000, false);
    s.battle->SetActorCastalBlood(-5000, false);
    ASSERT_NE(s.Result(), nullptr);
    ASSERT_EQ(s.Result()->calls.size(), 1u);
    EXPECT_TRUE(s.Result()->calls[0].win);
    EXPECT_EQ(s.data->GetDataInt("localGameTimes5"), 1);
    EXPECT_FALSE(s.data->DataHasKey(GameDefines::LoseFirstTimeCount));
    EXPECT_FALSE(s.battle->CheckIsOver(false, 0)) << "decided already";
    // The strike still counts on the blood itself, which stops at 0 rather than going to -4000;
    // only the verdict is fixed.
    EXPECT_EQ(s.battle->initActorBlood, 0);
    ASSERT_TRUE(s.battle->Result().has_value());
    EXPECT_TRUE(s.battle->Result()->win);
    // The controller stops: no more money.
    int payments = s.panel->payments;
    s.fx.Frames(30);
    EXPECT_EQ(s.panel->payments, payments);
}

TEST(BattleSceneEnd, ExpShrinksOnReplaysDownToTheMinimum) {
    ScopedDebugFlag release{false};
    struct Case {
        const char* name;
        int stage;
        int winsBefore; // -1: never stored
        int storedStage;
        int minimum;
        int exp;
        const char* stageAfter;
        const char* mark; // the profile's default "0" for none
    };
    // EXP starts at 100 and is halved once per earlier win, so two wins give 25; a minimum of 30
    // lifts that to 30, one of 10 leaves it. The stored stage moves on only when the stage just
    // won is the stored one: 5 becomes 6, but a stored 7 stays 7.
    const Case cases[] = {
        {"first win opens the next stage", 5, -1, 5, 30, 100, "6", "1"},
        {"third win: halved twice, raised to the minimum", 5, 2, 7, 30, 30, "7", "1"},
        {"third win below no minimum", 5, 2, 7, 10, 25, "7", "1"},
        {"chapter 3 mark", 100, -1, 3, 30, 100, "3", "3"},
        {"no mark from 119", 120, -1, 120, 30, 100, "121", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneEngine s;
        StageRow stage;
        stage.id = c.stage;
        stage.minimum = c.minimum;
        s.Start(stage);
        s.fx.Frames(1);
        std::string times = "localGameTimes" + std::to_string(c.stage);
        // Written after the controller was built, so the expected EXP comes out only if the win
        // count is read when the battle ends.
        if (c.winsBefore >= 0) {
            s.data->SetDataInt(times, c.winsBefore);
        }
        s.data->SetDataString(GameDefines::Stage, std::to_string(c.storedStage));
        int expBefore = s.currency->GetEXP();
        s.battle->SetEnemyCastalBlood(-1000, false);
        ASSERT_NE(s.Result(), nullptr);
        // The figure shown to the player and the amount credited must be the same.
        EXPECT_EQ(s.Result()->calls.at(0).number, c.exp);
        EXPECT_EQ(s.currency->GetEXP() - expBefore, c.exp);
        // A count that was never stored starts at 1 with this win.
        EXPECT_EQ(s.data->GetDataInt(times), c.winsBefore < 0 ? 1 : c.winsBefore + 1);
        EXPECT_EQ(s.data->GetDataString(GameDefines::Stage), c.stageAfter);
        std::string flag = "localflag" + std::to_string(c.stage);
        // The case without a mark still needs its key, holding "0"; a missing key would read as
        // empty text and fail.
        EXPECT_EQ(s.data->DataHasKey(flag) ? s.data->GetDataString(flag) : "", c.mark);
        EXPECT_EQ(s.data->GetDataInt(GameDefines::FinishSceneID), c.stage);
    }
}

TEST(BattleSceneEnd, DefeatStoresTheFirstLossOnceAndCreditsNothing) {
    ScopedDebugFlag release{false};
    SceneEngine s;
    s.Start(StageRow{});
    s.fx.Frames(1);
    // The strike equals the full 1000 blood, so the castle falls exactly to 0.
    s.battle->SetActorCastalBlood(-1000, false);
    EXPECT_TRUE(s.data->DataHasKey(GameDefines::LoseFirstTimeCount));
    EXPECT_EQ(s.currency->GetEXP(), 0);
    // The count of games played on a stage goes up on wins only, so a defeat does not shrink later
    // EXP.
    EXPECT_FALSE(s.data->DataHasKey("localGameTimes5"));
    EXPECT_FALSE(s.battle->Result()->win);
    EXPECT_EQ(s.battle->Result()->exp, 100) << "the panel is given the stage's full EXP";
}

TEST(BattleSceneEnd, SkillPartDropsOnceAndNeverWithProbabilityZero) {
    ScopedDebugFlag release{false};
    struct Case {
        int dropOut;
        const char* part;
        bool drops;
    };
    for (Case c : {Case{1, "1SkillPart1", true}, Case{2, "2SkillPart0", false}}) {
        SCOPED_TRACE(c.part);
        SceneEngine s;
        StageRow stage;
        stage.dropOut = c.dropOut;
        s.Start(stage);
        s.fx.Frames(1);
        s.battle->SetEnemyCastalBlood(-1000, false);
        // The part is stored in the player's data and shown on the result panel; both must agree.
        EXPECT_EQ(s.data->GetSkillParts(c.part), c.drops);
        EXPECT_EQ(s.Result()->skillParts, c.drops ? 1 : 0);
        // The next win of the same stage finds the part owned.
        s.Begin(stage.id);
        s.fx.Frames(1);
        LogCapture log;
        s.battle->SetEnemyCastalBlood(-1000, false);
        EXPECT_EQ(s.Result()->skillParts, 0);
        // Captured only from the second win on. The part that never drops is still not owned, so
        // that case must not log it as held.
        EXPECT_EQ(log.Contains("Already Have Return"), c.drops);
    }
}

TEST(BattleSceneEnd, DiamondDropPaysOneDiamond) {
    ScopedDebugFlag release{false};
    SceneEngine s;
    StageRow stage;
    stage.dropOut = 43;
    s.Start(stage);
    s.fx.Frames(1);
    s.battle->SetEnemyCastalBlood(-1000, false);
    EXPECT_EQ(s.currency->GetDiamond(), 1);
    // The diamond drop is recorded like a part as well as being paid.
    EXPECT_TRUE(s.data->GetSkillParts("43SkillPart0"));
}

TEST(BattleSceneEnd, BrokenDropIsLoggedAfterTheResult) {
    ScopedDebugFlag release{false};
    // Two ways to be broken: row 3 exists but has a part name that cannot be read, and 99 has no
    // row at all. In both the win and its EXP must stand.
    for (int dropOut : {3, 99}) {
        SCOPED_TRACE(dropOut);
        SceneEngine s;
        StageRow stage;
        stage.dropOut = dropOut;
        s.Start(stage);
        s.fx.Frames(1);
        LogCapture log;
        s.battle->SetEnemyCastalBlood(-1000, false);
        EXPECT_TRUE(s.battle->Result()->win);
        EXPECT_TRUE(log.Contains("nothing drops")) << dropOut;
        EXPECT_EQ(s.currency->GetEXP(), 100);
    }
}

TEST(BattleSceneEnd, EndlessScoreIsWavesTimesLevelsTimes120) {
    ScopedDebugFlag release{false};
    SceneEngine s;
    StageRow stage;
    stage.id = 127;
    stage.startTime = 0.0f;
    stage.wavetime = 1.0f;
    s.Start(stage);
    // Levels of the line-up summing to 3: five units at level 1, one taken down to 0, two empty
    // places (-1 each).
    s.data->SetActorEquipList({1, 2, 3, 4, 5, 6, -1, -1});
    s.data->SetLevelStore(1, -1);
    int sum = 0;
    for (int id : s.data->GetActorEquipList()) {
        sum += s.data->GetLevelStore(id);
    }
    ASSERT_EQ(sum, 3) << "fixture";
    // Waves follow each other every second, so the battle has to be ended as soon as the count
    // reaches 2: 2 waves x 3 levels x 120 is 720, and a third wave would make it 1080. The cap of
    // 300 frames stops the loop if no waves come.
    s.fx.FramesUntil([&] { return s.battle->WaveTimes() == 2; }, 60 * 5);
    ASSERT_EQ(s.battle->WaveTimes(), 2);
    int expBefore = s.currency->GetEXP();
    s.battle->SetEnemyCastalBlood(-100000, false);
    ASSERT_NE(s.Result(), nullptr);
    ASSERT_EQ(s.Result()->calls.size(), 1u);
    EXPECT_EQ(s.Result()->calls[0].number, 720);
    // State 1 shows that the endless score came through the three-argument call; the shorter one
    // is noted as 0.
    EXPECT_EQ(s.Result()->calls[0].state, 1);
    EXPECT_TRUE(s.battle->Result()->endless);
    // The endless score is not EXP: nothing is credited and no win is counted for the stage.
    EXPECT_EQ(s.currency->GetEXP(), expBefore);
    EXPECT_FALSE(s.data->DataHasKey("localGameTimes127"));
}

TEST(BattleSceneData, BadWavePiecesAreLoggedOnceAndLeftOut) {
    // Opened before the engine, because the faults are reported while Start() sets the battle up.
    LogCapture log(LogLevel::Error);
    SceneEngine s;
    StageRow stage;
    stage.startTime = 0.0f;
    stage.intervals = std::vector<float>(7, 0.1f);
    // Three kinds of fault between two good units: text that is not a number, an id with no
    // record, and a record whose kind is unknown.
    stage.waves[0] = "1|x|99|4|2";
    // With percent1 at 0 this reserve does not start here, so its fault can only have been found
    // by the check at set-up.
    stage.trigger1 = "1|zz";
    stage.interval1 = 1.0f;
    s.Start(stage);
    s.fx.Frames(60);
    const char* expected[] = {
        "StageConfig record 5 field wave1: \"x\" is not a unit id",
        "StageConfig record 5 field wave1: unit 99 is not in MonsterConfig",
        "StageConfig record 5 field wave1: unit 4 has the unknown kind \"NoSuchMonster\"",
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(log.Contains(expected[i])) << expected[i];
    }
    EXPECT_TRUE(log.Contains("StageConfig record 5 field mWaveTrigger1: \"zz\""));
    // Each fault once, though wave 1 repeats every frame it is due.
    size_t count = 0;
    for (const auto& line : log.Lines()) {
        count += line.text.find("\"x\" is not a unit id") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(count, 1u) << "once at set-up, never per frame";
    // The good units keep their order, 1 and then 2, with the bad pieces between them left out.
    std::vector<int> units = s.EnemyUnits();
    ASSERT_GE(units.size(), 2u);
    EXPECT_EQ(units[0], 1);
    EXPECT_EQ(units[1], 2);
}

TEST(CastleDefense, CollectsEnemiesThatEnterAndDropsTheDead) {
    SceneEngine s;
    s.Start(StageRow{});
    platform::GameObject* enemy =
        s.npc->CreateNPC(*s.fx.Manager<DataTableManager>()->GetMonsterConfig(1), false);
    platform::GameObject* ally =
        s.npc->CreateNPC(*s.fx.Manager<DataTableManager>()->GetMonsterConfig(1), true);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(ally, nullptr);
    // Both units are put at the centre of the zone, so only the side they fight for can keep the
    // ally off the list.
    enemy->GetTransform().SetPosition({1.75f, 0.0f, 1.0f});
    ally->GetTransform().SetPosition({1.75f, 0.0f, 1.0f});
    s.fx.Frames(3);
    int enemyId = enemy->GetComponent<MonsterBase>()->GetMonsterConfig().npcID;
    const auto& list = s.zone->GetCastalEnemyList();
    // Both units come from record 1, so the list must be keyed by the id each got when it was
    // created.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.begin()->first, enemyId);
    // Leaving keeps it; dying drops it.
    enemy->GetTransform().SetPosition({-2.0f, 0.0f, 1.0f});
    s.fx.Frames(3);
    EXPECT_EQ(s.zone->GetCastalEnemyList().size(), 1u);
    // The dead unit leaves the list within this call; no frame runs before the check.
    enemy->GetComponent<MonsterBase>()->OnDestory();
    EXPECT_TRUE(s.zone->GetCastalEnemyList().empty());
}

} // namespace

namespace {

using battle_test::SceneEngine;
using battle_test::StageRow;

// Null when the object or its sprite is missing. The callers here follow the pointer directly,
// which relies on BuildField() having created the named object.
platform::SpriteRenderer* Sprite(SceneEngine& s, const char* name) {
    platform::GameObject* o = s.fx.engine.FindObject(name);
    return o ? o->GetComponent<platform::SpriteRenderer>() : nullptr;
}

TEST(BattleSceneSetUp, StageRecordDressesTheField) {
    struct Case {
        const char* name;
        int stage;
        const char* background;
        const char* enemyCastle;
        bool flagShown;
        float backgroundScaleX;
        float enemyCastleY; // local, 0 when left as it is
        const char* actorCastle;
    };
    // The background decides width and flag, and the enemy castle's sprite decides its height.
    // Only stages 18 and 28 give the player another castle, by stage id and not by any column of
    // the row.
    const Case cases[] = {
        {"plain", 5, "Scene1Background", "OrcCastal", false, 1.0f, 0.0f, ""},
        {"wide hills", 5, "Scene2Background", "OrcCastal", false, 1.06f, 0.0f, ""},
        {"flag", 5, "Scene3Background", "OrcCastal", true, 1.0f, 0.0f, ""},
        {"human enemy", 5, "Scene1Background", "HumanCastle", false, 1.0f, -0.1f, ""},
        {"orc trial", 18, "Scene1Background", "HumanCastle", false, 1.0f, -0.1f, "OrcCastal"},
        {"devil trial", 28, "Scene1Background", "OrcCastal", false, 1.0f, 0.0f, "DevilCastle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneEngine s;
        StageRow stage;
        stage.id = c.stage;
        stage.background = c.background;
        stage.enemyCastle = c.enemyCastle;
        s.Start(stage);
        EXPECT_EQ(Sprite(s, "Background")->GetSprite(), c.background);
        EXPECT_FLOAT_EQ(Sprite(s, "Background")->GetSpriteScale().x, c.backgroundScaleX);
        // A flag that is gone counts the same as one that is merely inactive.
        EXPECT_EQ(s.battle->FlagObj.Get() && s.battle->FlagObj.Get()->IsActiveInHierarchy(),
                  c.flagShown);
        auto* enemy = s.enemyCastle->GetComponent<platform::SpriteRenderer>();
        EXPECT_EQ(enemy->GetSprite(), c.enemyCastle);
        EXPECT_FLOAT_EQ(s.enemyCastle->GetTransform().GetLocalPosition().y, c.enemyCastleY);
        auto* actor = s.actorCastle->GetComponent<platform::SpriteRenderer>();
        // Sprite, scale and height are checked only in the cases that name a castle for the
        // player.
        if (*c.actorCastle) {
            EXPECT_EQ(actor->GetSprite(), c.actorCastle);
            EXPECT_FLOAT_EQ(actor->GetSpriteScale().x, 0.15f);
            EXPECT_FLOAT_EQ(s.actorCastle->GetTransform().GetLocalPosition().y, 0.1f);
        }
        EXPECT_EQ(s.Label("ActorCastleRoot/ActorBlood"), "1000/1000");
    }
}

// Stones fall from the "scene4" sky only, each gone a second after it appears.
TEST(BattleSceneSetUp, StonesFallFromTheAshSkyOnly) {
    for (const char* sky : {"scene4Sky", "Scene1Sky"}) {
        SCOPED_TRACE(sky);
        SceneEngine s;
        StageRow stage;
        stage.skybox = sky;
        s.Start(stage);
        bool isAsh = std::string(sky) == "scene4Sky";
        if (isAsh) {
            EXPECT_FLOAT_EQ(Sprite(s, "Sky")->GetSpriteScale().x, 0.49f);
        }
        int seen = 0;
        // A weak handle, because the stone is destroyed while the test still holds it; Get() then
        // returns null, which is what the last check reads.
        platform::Weak<platform::GameObject> stone;
        // Allows two minutes of game time for the first stone and stops as soon as one is seen.
        // Under the other sky it runs through all 7200 frames to show that none falls.
        for (int frame = 0; frame < 60 * 120 && seen == 0; ++frame) {
            s.fx.Frames(1);
            if (platform::GameObject* o = s.fx.engine.FindObject("FallingParts")) {
                stone = o->GetWeak();
                ++seen;
            }
        }
        EXPECT_EQ(seen > 0, isAsh);
        if (isAsh) {
            // Taken on the frame the stone is found; half a second later it must have dropped by
            // more than 0.9.
            float y = stone.Get()->GetTransform().GetPosition().y;
            s.fx.Frames(30);
            ASSERT_NE(stone.Get(), nullptr);
            EXPECT_LT(stone.Get()->GetTransform().GetPosition().y, y - 0.9f);
            // 30 and 40 frames make about 1.17 s since the stone appeared, past the one second it
            // lasts.
            s.fx.Frames(40);
            EXPECT_EQ(stone.Get(), nullptr);
        }
    }
}

} // namespace
