// The shipped tables, loaded through the real loader from the repository's resources: they load
// without a message, every id one table names exists, every formula stays finite over its whole
// level range, and every word the game asks for exists in all three languages.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/ComponentFactory.h"
#include "tables/AchieveConfig.h"
#include "tables/ArmorTypeConfig.h"
#include "tables/CastleUpgradeConfig.h"
#include "tables/CurrencyConversionConfig.h"
#include "tables/DataTableManager.h"
#include "tables/DropOutConfig.h"
#include "tables/GameGlobalConfig.h"
#include "tables/ItemConfig.h"
#include "tables/MathEvaluate.h"
#include "tables/MonsterConfig.h"
#include "tables/MonsterUpgradeConfig.h"
#include "tables/SignInConfig.h"
#include "tables/SkillConfig.h"
#include "tables/StageConfig.h"
#include "tables/TableReferences.h"
#include "tables/TipsConfig.h"
#include "tables/UIAnimationConfig.h"
#include "tables/WishConfig.h"
#include "tables/WordConfig.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// The three rosters a player's line-up can draw from, eight ids each. 107 is left out of OrcIds on
// purpose: the tests add the rider by hand where they need it, and the affordability check on
// line-up stages must not count it.
const std::vector<int> HumanIds = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int> OrcIds = {101, 102, 103, 104, 105, 106, 108, 109};
const std::vector<int> DevilIds = {1001, 1002, 1003, 1004, 1005, 1006, 1009, 1010};

// Every unit kind class of the three races.
const std::set<std::string> KindClasses = {
    "FootmanMonster",     "NinjaMonster",          "ArcherMonster",    "HelicopterMonster",
    "MortarMonster",      "ImperialKnightMonster", "PaladinMonster",   "RobotMonster",
    "WitchMonster",       "OrcFootmanMonster",     "OrcArcherMonster", "OrcVultureHumanMonster",
    "OrcVultureMonster",  "OrcShamanMonster",      "OrcGoblinMonster", "OrcBoarCavalryMonster",
    "OrcGiantMonster",    "OrcSiegeMonster",       "IMPMonster",       "SpiderMonster",
    "SkeletonMonster",    "HellFireMonster",       "HellBoundMonster", "GargoyleMonster",
    "NecromancerMonster", "DevilLoadMonster",      "UnDyingMonster",   "HydraMonster"};

// The units whose skill levels the battle reads: unit id -> (kind class, skill record whose
// field the level raises).
const std::map<int, std::pair<std::string, int>> SkilledUnits = {
    {3, {"PaladinMonster", 1}},         {4, {"WitchMonster", 2}},
    {6, {"HelicopterMonster", 4}},      {7, {"ImperialKnightMonster", 5}},
    {8, {"RobotMonster", 6}},           {103, {"OrcGoblinMonster", 7}},
    {104, {"OrcShamanMonster", 8}},     {108, {"OrcGiantMonster", 11}},
    {109, {"OrcSiegeMonster", 12}},     {1003, {"HellBoundMonster", 13}},
    {1004, {"NecromancerMonster", 14}}, {1005, {"UnDyingMonster", 15}},
    {1009, {"DevilLoadMonster", 17}},   {1010, {"HydraMonster", 18}}};

// The achievement kind class of every achievement id.
const std::vector<std::string> AchieveKinds = {
    "AchieveFightTimes",       "AchieveCostDiamond",        "AchieveCostExp",
    "AchieveHumanLevelUp",     "AchieveOrcLevelUp",         "AchieveDevilLevelUp",
    "AchieveAllClear",         "AchieveKillPointMonster",   "AchieveCastleDefense",
    "AchieveSkillChipNumber",  "AchieveSkillLevelUpNumber", "AchieveItemUseCount",
    "AchieveNoBloodStage",     "AchieveKillMonsterCount",   "AchieveShareCounts",
    "AchieveContinuousLogin",  "AchieveLossCount",          "AchieveHeadShotTimes",
    "AchieveSwallowTimes",     "AchieveHellFireTimes",      "AchieveRecoverCastleBlood",
    "AchieveMakeMonsterCount", "AchieveBuyWholeRace",       "AchieveBuyOrcRace",
    "AchieveBuyDevilRace"};

// Both ends are included, and a first above last gives an empty list: Range(12, 14) is 12, 13, 14.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) {
        ids.push_back(id);
    }
    return ids;
}

// Every word id that the game's rules ask for by number.
std::vector<int> NamedWords() {
    // The result joins ranges and single ids in no sorted order. A repeated id would do no harm,
    // since the caller looks each one up separately.
    std::vector<int> ids = Range(12, 29);
    for (int id :
         {31,  59,  60,   61,   65,   67,   74,   215,  216,  217,  219,  220,  221,   228,  229,
          230, 231, 2501, 2503, 2520, 2527, 2529, 2542, 2543, 2544, 2555, 2810, 25000, 25002}) {
        ids.push_back(id);
    }
    // Pairs are inclusive, so {2504, 2506} adds three ids and {2500, 2500} adds one. The gaps
    // between pairs are ids this list does not claim, not ids that must be absent.
    for (const auto& range : std::vector<std::pair<int, int>>{{205, 213},
                                                              {280, 287},
                                                              {2003, 2006},
                                                              {2300, 2307},
                                                              {2400, 2407},
                                                              {2500, 2500},
                                                              {2504, 2506},
                                                              {2508, 2518},
                                                              {2522, 2525},
                                                              {2528, 2528},
                                                              {2531, 2540},
                                                              {2800, 2808}}) {
        for (int id : Range(range.first, range.second)) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Placeholders that the panels format into a word: the text must hold each of them.
const std::map<int, std::vector<std::string>> WordPlaceholders = {
    {208, {"{0}"}},
    {210, {"{0}"}},
    {211, {"{0}"}},
    {212, {"{0}"}},
    {213, {"{0}"}},
    {216, {"{0}", "{1}"}},
    {220, {"{0}"}},
    {221, {"{0}"}},
    {228, {"{0}"}},
    {230, {"{0}"}},
    {2500, {"{0}", "{1}"}},
    {2518, {"{0}", "{1}"}},
    {2522, {"{0}", "{1}", "{2}", "{3}"}},
    {2523, {"{0}", "{1}"}},
    {2555, {"{0}"}}};

bool InRange(int id, int first, int last) {
    return id >= first && id <= last;
}

// Unit introductions (4500 + unit id), shown by the new-unit tip through ReplaceEnter.
bool UnitIntroduction(int id) {
    // Two ranges follow from the offset: unit 3 has word 4503 and unit 1003 has word 5503. The ids
    // between them, 5000 to 5500, would belong to units 500 to 1000, which no roster holds.
    return InRange(id, 4501, 4999) || InRange(id, 5501, 5999);
}

// Words that a panel shows after removing double quotes or after ReplaceEnter (which drops
// a surrounding pair): only these may be written quoted.
bool QuotesRemoved(int id) {
    // This list must follow the panels. An id belongs here once its panel strips the quotes; the
    // word test fails for a quoted text whose id is missing from it.
    static const std::set<int> ids = {216, 219, 229, 231, 2525, 2528, 2544, 2810, 25002};
    return ids.contains(id) || InRange(id, 21, 28) || InRange(id, 210, 213) ||
           InRange(id, 280, 287) || InRange(id, 2800, 2808) || InRange(id, 3000, 3099) ||
           UnitIntroduction(id) || InRange(id, 10000, 10127);
}

// Words whose written line break "\r\n" a panel turns into a real one.
bool LineBreaksReplaced(int id) {
    // Kept apart from QuotesRemoved because the two sets differ: 2522 may hold written line breaks
    // but may not be quoted, while 219 may be quoted but may not hold line breaks.
    static const std::set<int> ids = {216, 229, 2522};
    return ids.contains(id) || InRange(id, 21, 28) || InRange(id, 210, 213) ||
           InRange(id, 280, 287) || UnitIntroduction(id) || InRange(id, 10000, 10127);
}

// Empty pieces are kept, so the result has one piece more than there are separators: "5||9" gives
// "5", "" and "9", and an empty text gives one empty piece. Callers rely on this when they check
// the number of pieces.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == separator) {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    pieces.push_back(piece);
    return pieces;
}

// Uses the table code's own parser, so the tests read an id list the way the tables do rather than
// by a second set of rules.
std::vector<int> Ids(const std::string& text) {
    return ConfigBase::ParseIdList(text);
}

// GoogleTest builds a new fixture for each test, so every TEST_F here loads the tables anew and
// cannot see changes another test made to them. The load happens in the constructor, before the
// test body runs.
class ShippedTablesTest : public ::testing::Test {
protected:
    ShippedTablesTest() : engine(Options()) {
        tables = engine.CreateObject("GlobalScripts")->AddComponent<DataTableManager>();
    }
    static platform::EngineOptions Options() {
        platform::EngineOptions o;
        o.resourceRoot = CD_SOURCE_RESOURCES;
        return o;
    }
    // A table that did not load is recorded as a failure and replaced by an empty one, so the
    // caller can keep its reference and loops over the records simply run zero times. The empty
    // table is static because the returned reference must outlive the call.
    template <class T> const T& Table() {
        if (T* table = tables->GetConfig<T>()) {
            return *table;
        }
        ADD_FAILURE() << T::Name << " did not load";
        static const T empty;
        return empty;
    }
    // A word counts as existing when its record is there and the Chinese, English and Japanese
    // texts are all filled in; one empty text is enough to fail.
    bool WordExists(int id) {
        const WordStruct* w = Table<WordConfig>().Find(id);
        return w && !w->wordTextCN.empty() && !w->wordTextEN.empty() && !w->wordTextJP.empty();
    }
    // For columns that hold a word id as text. The text must parse to exactly one id, so an empty
    // list or a list of two fails even if both words exist.
    bool WordExists(const std::string& text) {
        std::vector<int> ids = Ids(text);
        return ids.size() == 1 && WordExists(ids[0]);
    }
    const MonsterStruct* Unit(int id) { return tables->GetMonsterConfig(id); }

    platform::Engine engine;
    DataTableManager* tables = nullptr;
};

TEST(ShippedTablesLoadTest, EveryTableLoadsWithoutAMessage) {
    // The capture must be running before the tables load. The fixture loads them before a test
    // body starts, so this test stands outside it and builds its own engine.
    LogCapture log;
    platform::EngineOptions o;
    o.resourceRoot = CD_SOURCE_RESOURCES;
    platform::Engine engine(std::move(o));
    auto* tables = engine.CreateObject("GlobalScripts")->AddComponent<DataTableManager>();
    // Adding or removing a table changes this count, so the number has to move together with the
    // registry.
    EXPECT_EQ(tables->Registry().configs.size(), 16u);
    for (const platform::LogLine& line : log.Lines()) {
        ADD_FAILURE() << "loading the tables logged: " << line.text;
    }
    EXPECT_FALSE(log.Contains("------"));
    EXPECT_EQ(tables->MCurrentLanguage, 1) << "English is the shipped language";
    for (const auto& [name, table] : tables->Registry().configs) {
        EXPECT_GT(table->GetSingleLine(), 0) << name;
    }
}

TEST_F(ShippedTablesTest, EveryUnitIdHasARecordAnUpgradeCurveAndAName) {
    std::vector<int> ids = HumanIds;
    ids.insert(ids.end(), OrcIds.begin(), OrcIds.end());
    ids.insert(ids.end(), DevilIds.begin(), DevilIds.end());
    ids.push_back(107); // the vulture's rider
    for (int id : ids) {
        // A fatal check, because the lines after the loop dereference the rider's record without
        // testing it again.
        ASSERT_NE(Unit(id), nullptr) << id;
    }
    // Collects the classes the records name. Each record's class must be in KindClasses, and the
    // final comparison adds the other direction, so a class in the list that no unit uses fails as
    // well.
    std::set<std::string> kindsUsed;
    for (const auto& [id, unit] : Table<MonsterConfig>().Records()) {
        SCOPED_TRACE("unit " + std::to_string(id));
        EXPECT_TRUE(KindClasses.contains(unit.monsterClass)) << unit.monsterClass;
        kindsUsed.insert(unit.monsterClass);
        EXPECT_TRUE(WordExists(unit.formalName));
        EXPECT_NE(tables->GetMonsterUpgradeConfig(id), nullptr);
        for (int skill : Ids(unit.skill)) {
            EXPECT_NE(tables->GetSkillConfig(skill), nullptr) << skill;
        }
        EXPECT_FALSE(unit.prefabName.empty());
        EXPECT_GT(unit.blood, 0.0f);
        EXPECT_GT(unit.attackInterval, 0.0f);
        EXPECT_GT(unit.attackRange, 0.0f);
        EXPECT_GT(unit.moveSpeed, 0.0f);
        // Looks up the unit's own attack type against its own defence type, which shows that both
        // columns hold types the armour table knows. It does not try all pairs of types.
        EXPECT_GT(tables->GetArmorTypeConfig(unit.attackType, unit.defenseType), 0.0f);
        // The price is either a positive number or the marker -1, which the rider and the summoned
        // units carry. Zero is rejected, as is any other negative number.
        EXPECT_TRUE(unit.rmbBuy == -1 || unit.rmbBuy > 0);
    }
    EXPECT_EQ(kindsUsed, KindClasses) << "every kind class is used by some unit";
    EXPECT_EQ(Unit(107)->monsterClass, "OrcVultureHumanMonster");
    EXPECT_EQ(Unit(107)->rmbBuy, -1) << "the rider is created without a purchase";
    // Skills and items hit with attack type 1, so every armour type needs a multiplier there.
    for (int armour = 1; armour <= 4; ++armour) {
        EXPECT_GT(tables->GetArmorTypeConfig(1, armour), 0.0f) << armour;
    }
}

TEST_F(ShippedTablesTest, SkilledUnitsOwnTheirSkillsAndTheirPartsDropWhereTheySay) {
    for (const auto& [id, kind] : SkilledUnits) {
        SCOPED_TRACE("unit " + std::to_string(id));
        const MonsterStruct* unit = Unit(id);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->monsterClass, kind.first);
        std::vector<int> skills = Ids(unit->skill);
        ASSERT_FALSE(skills.empty());
        // The position matters: the raised skill must be the first id in the column, and a further
        // skill such as a splash comes after it.
        EXPECT_EQ(skills[0], kind.second);
        const SkillStruct* skill = tables->GetSkillConfig(skills[0]);
        ASSERT_NE(skill, nullptr);
        EXPECT_GT(skill->levelLimit, 1);
        // The column lists one stage for each of the unit's three parts, in part order. The loop
        // follows each entry from stage to drop-out to part name and compares that with the name
        // built from unit id and part index. For unit 3 the second stage must therefore drop the
        // part formatted from (3, 1). Fourteen units with three parts each make the 42 parts of
        // chapter 1.
        std::vector<std::string> stages = Split(unit->dropOutStage, '|');
        ASSERT_EQ(stages.size(), 3u) << unit->dropOutStage;
        for (int part = 0; part < 3; ++part) {
            // std::stoi throws on a piece that does not start with a number, which GoogleTest
            // reports as a failure of this test.
            const StageStruct* stage = tables->GetStageConfig(std::stoi(stages[part]));
            ASSERT_NE(stage, nullptr) << stages[part];
            const DropOutStruct* drop = tables->GetDropOutConfig(stage->dropOut);
            ASSERT_NE(drop, nullptr);
            EXPECT_EQ(drop->partName, MathEvaluate::FormatSkillPartsString(id, part));
        }
    }
    // The summons: the skill's attack is the unit id, created without a purchase.
    for (const auto& [skillId, kind] :
         std::map<int, std::string>{{14, "SkeletonMonster"}, {17, "HellFireMonster"}}) {
        const SkillStruct* skill = tables->GetSkillConfig(skillId);
        ASSERT_NE(skill, nullptr);
        // The attack column is a float, so it is rounded to get back a whole unit id before the
        // lookup.
        const MonsterStruct* summon = Unit(MathEvaluate::Rounded(skill->attack));
        ASSERT_NE(summon, nullptr) << skill->attack;
        EXPECT_EQ(summon->monsterClass, kind);
        EXPECT_EQ(summon->rmbBuy, -1);
        EXPECT_GE(skill->limit, 1);
    }
    // The boar cavalry and the siege engine read a second skill (their splash).
    EXPECT_EQ(Ids(Unit(105)->skill).size(), 2u);
    EXPECT_EQ(Ids(Unit(109)->skill).size(), 2u);
    for (const auto& [id, skill] : Table<SkillConfig>().Records()) {
        EXPECT_TRUE(WordExists(skill.Description)) << "skill " << id;
        EXPECT_FALSE(skill.skillName.empty()) << "skill " << id;
    }
}

TEST_F(ShippedTablesTest, EveryStageNamesUnitsDropOutsAndWordsThatExist) {
    // Gathers the part names over stages 1 to 42, so that duplicates are found while the loop runs
    // and the total is checked after it.
    std::set<std::string> partsOfChapterOne;
    // Stage ids must run from 0 to 127 without a gap. A missing one ends the test at once, because
    // the checks below read its record.
    for (int id = 0; id <= 127; ++id) {
        SCOPED_TRACE("stage " + std::to_string(id));
        const StageStruct* stage = tables->GetStageConfig(id);
        ASSERT_NE(stage, nullptr);
        // Each stage has exactly seven waves. Every wave must name at least one unit and at most
        // twenty.
        ASSERT_EQ(stage->wave.size(), 7u);
        for (const auto& [index, list] : stage->wave) {
            std::vector<int> units = Ids(list);
            EXPECT_FALSE(units.empty()) << "wave " << index;
            EXPECT_LE(units.size(), 20u) << "wave " << index;
            for (int unit : units) {
                EXPECT_NE(Unit(unit), nullptr) << "wave " << index << ": " << unit;
            }
        }
        // The two reserve triggers are checked alike. An interval of -1 marks a trigger that is
        // not used, so its unit list is not looked at; otherwise the interval must be above zero
        // and each listed unit must exist.
        for (const auto& [list, interval] :
             {std::pair{stage->mWaveTrigger1, stage->mWaveInterval1},
              std::pair{stage->mWaveTrigger2, stage->mWaveInterval2}}) {
            if (interval == -1.0f) {
                continue;
            }
            EXPECT_GT(interval, 0.0f);
            for (int unit : Ids(list)) {
                EXPECT_NE(Unit(unit), nullptr) << "reserve unit " << unit;
            }
        }
        EXPECT_GT(stage->monsterCastal, 0);
        // Strictly above: a stage whose starting money already equals its limit fails.
        EXPECT_GT(stage->moneyLimit, stage->moneyInit);
        EXPECT_TRUE(WordExists(stage->description)) << stage->description;
        for (const auto& [slot, unit] : stage->actorMonsterList) {
            EXPECT_TRUE(unit == -1 || Unit(unit) != nullptr) << "slot " << slot;
        }
        // A line-up stage opens a slot only where its entry is not -1: the first slot is
        // always open, or no unit could be summoned.
        EXPECT_NE(stage->actorMonsterList.at(0), -1);
        // Every unit that can stand in a slot must be affordable within the money limit: the
        // fixed units, or on a line-up stage any unit of the three rosters.
        std::vector<int> slotUnits;
        // With useActorList at 1 the stage fixes the units itself, so its own slots are collected,
        // including any -1 entries, which the loop below skips. On other stages the player picks
        // the line-up, so all 24 roster units are collected.
        if (stage->useActorList == 1) {
            for (const auto& [slot, unit] : stage->actorMonsterList) {
                slotUnits.push_back(unit);
            }
        } else {
            for (const std::vector<int>* race : {&HumanIds, &OrcIds, &DevilIds}) {
                slotUnits.insert(slotUnits.end(), race->begin(), race->end());
            }
        }
        for (int unit : slotUnits) {
            if (unit != -1) {
                // The comparison is strict, so a unit whose cost equals the limit fails too: with
                // a limit of 100 the dearest allowed cost is below 100.
                EXPECT_LT(Unit(unit)->cost, stage->moneyLimit) << "unit " << unit;
            }
        }
        // A stage without new units may leave the column blank or write -1. The blank test comes
        // first, so text made of spaces alone is not passed to the parser here.
        if (stage->mNewActorInfo.find_first_not_of(' ') != std::string::npos &&
            Ids(stage->mNewActorInfo) != std::vector<int>{-1}) {
            std::vector<int> units = Ids(stage->mNewActorInfo);
            std::vector<int> descriptions = Ids(stage->mNewActorDescription);
            // Units and descriptions are matched by position, so the two lists must be equally
            // long before the loop indexes both with the same i.
            ASSERT_EQ(units.size(), descriptions.size());
            for (size_t i = 0; i < units.size(); ++i) {
                ASSERT_NE(Unit(units[i]), nullptr) << units[i];
                EXPECT_TRUE(WordExists(descriptions[i])) << descriptions[i];
                EXPECT_EQ(Unit(units[i])->stageLockID, id) << "a first win here releases it";
            }
        }
        // -1 means the stage drops nothing, and the checks are skipped. A chapter 1 stage with -1
        // does not get past the test, though: the count of 42 parts after the loop would come up
        // short.
        if (stage->dropOut != -1) {
            const DropOutStruct* drop = tables->GetDropOutConfig(stage->dropOut);
            ASSERT_NE(drop, nullptr) << stage->dropOut;
            ASSERT_FALSE(drop->partName.empty());
            // The non-empty check above is needed for back(). The cast to unsigned char is needed
            // because std::isdigit is undefined for negative values other than EOF, which a plain
            // char can hold.
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(drop->partName.back())));
            // The probability must lie above 0 and at most 1, so each listed drop can happen and 1
            // stands for a certain one.
            EXPECT_GT(drop->probability, 0.0f);
            EXPECT_LE(drop->probability, 1.0f);
            if (id >= 1 && id <= 42) {
                EXPECT_LE(stage->dropOut, 42) << "chapter 1 drops skill parts";
                // insert() returns false in second when the name is already in the set, which
                // means an earlier stage drops the same part.
                EXPECT_TRUE(partsOfChapterOne.insert(drop->partName).second)
                    << drop->partName << " drops on two stages";
            } else {
                EXPECT_GE(stage->dropOut, 43) << "later chapters drop diamonds";
                EXPECT_EQ(drop->number, 1) << "a diamond drop pays one diamond";
            }
        }
        // The stages that bring their own units are listed here by id. Each of them must have
        // useActorList at 1 and every other stage must have 0, so moving a preset stage means
        // changing both the table and this line.
        bool preset =
            id == 0 || id == 18 || id == 28 || id == 60 || id == 70 || id == 102 || id == 112;
        EXPECT_EQ(stage->useActorList, preset ? 1 : 0);
    }
    EXPECT_EQ(partsOfChapterOne.size(), 42u) << "all fourteen skills' parts drop in chapter 1";
    EXPECT_EQ(tables->GetStageConfig(127)->dropOut, -1);
}

TEST_F(ShippedTablesTest, ProgressionTablesHoldTheRecordsTheGameAsksFor) {
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 1001}) {
        EXPECT_NE(tables->GetItemConfig(id), nullptr) << "item " << id;
    }
    for (int id = 1; id <= 4; ++id) {
        EXPECT_NE(tables->GetWishConfig(id), nullptr) << "wish " << id;
    }
    // The four lookups prove that ids 1 to 4 exist; the count proves that there is no fifth
    // record.
    EXPECT_EQ(tables->GetWishDicCount(), 4);
    for (int id = 25; id <= 29; ++id) {
        EXPECT_NE(tables->GetCastleUpgradeConfig(id), nullptr) << "castle upgrade " << id;
    }
    ASSERT_EQ(tables->GetAchieveCount(), 25);
    for (int id = 1; id <= 25; ++id) {
        SCOPED_TRACE("achievement " + std::to_string(id));
        const AchieveStruct* a = tables->GetAchieveConfig(id);
        ASSERT_NE(a, nullptr);
        // AchieveKinds starts at index 0 and the ids at 1, so id 8 is compared with entry 7,
        // "AchieveKillPointMonster". A new achievement needs its class added at the matching place
        // in that list.
        EXPECT_EQ(a->scriptName, AchieveKinds[static_cast<size_t>(id - 1)]);
        EXPECT_GE(a->rewardType, 1);
        EXPECT_LE(a->rewardType, 6);
        std::string targets = a->number;
        // Achievement 8 writes its column as two lists joined by '&': the units first, then the
        // targets. The units are checked here and targets is cut down to the second list, so the
        // length check below works for all achievements.
        if (id == 8) {
            std::vector<std::string> pieces = Split(targets, '&');
            ASSERT_EQ(pieces.size(), 2u);
            for (int unit : Ids(pieces[0])) {
                EXPECT_NE(Unit(unit), nullptr) << unit;
            }
            targets = pieces[1];
        }
        // totalNumber gives the number of tiers, and each tier needs one target and one reward.
        // With totalNumber 3, both columns must hold three ids.
        EXPECT_EQ(Ids(targets).size(), static_cast<size_t>(a->totalNumber));
        EXPECT_EQ(Ids(a->rewardNumber).size(), static_cast<size_t>(a->totalNumber));
        // The label's title (before "[") gets the tier numeral; the notice title ends at the
        // first "-", so the title holds none.
        size_t bracket = a->achieveName.find('[');
        ASSERT_NE(bracket, std::string::npos);
        std::string title = a->achieveName.substr(0, bracket);
        EXPECT_NE(title.find("{0}"), std::string::npos);
        EXPECT_EQ(title.find('-'), std::string::npos);
        EXPECT_TRUE(WordExists(a->descriptionID));
    }
    const SignInConfig& signIn = Table<SignInConfig>();
    ASSERT_GE(signIn.Count(), 7u);
    // Looks up every day from 1 to the number of records, so the days must be numbered without a
    // gap: seven records for days 1 to 6 and 8 would fail at day 7.
    for (int day = 1; day <= static_cast<int>(signIn.Count()); ++day) {
        const SignInStruct* gift = tables->GetSignInConfig(day);
        ASSERT_NE(gift, nullptr) << "day " << day;
        EXPECT_GE(gift->RewardType, 1);
        EXPECT_LE(gift->RewardType, 4);
        // What RewardID has to be depends on the type: for type 3 it must be an existing unit, for
        // type 4 a number from 1 to 4. For types 1 and 2 it is not checked.
        if (gift->RewardType == 3) {
            EXPECT_NE(Unit(gift->RewardID), nullptr);
        }
        if (gift->RewardType == 4) {
            EXPECT_GE(gift->RewardID, 1);
            EXPECT_LE(gift->RewardID, 4);
        }
        EXPECT_GT(gift->RewardNumber, 0);
    }
    EXPECT_GE(Table<TipsConfig>().Tips.size(), 12u);
    for (const char* panel : {"UIPanelBattle", "UIPanelBackground"}) {
        const UIAnimationStruct* a = tables->GetUIAnimationType(panel);
        ASSERT_NE(a, nullptr) << panel;
        // The column is compared as text, so "01" is not accepted in place of "1".
        EXPECT_TRUE(a->animationType == "1" || a->animationType == "2" || a->animationType == "3")
            << panel;
        EXPECT_GT(a->duration, 0.0f);
    }
    EXPECT_GT(Table<CurrencyConversionConfig>().Records().Count(), 0u);
    const GameGlobalStruct* global = tables->GetGameGlobalConfig(1);
    ASSERT_NE(global, nullptr);
    EXPECT_GT(global->gameSpeed, 0.0f);
    EXPECT_GT(global->moneyPerSecond, 0.0f);
    EXPECT_GT(global->power, 0);
    EXPECT_GE(global->recoveryPerMin, 1);
}

TEST_F(ShippedTablesTest, EveryFormulaStaysFiniteOverItsLevels) {
    const GameGlobalStruct* global = tables->GetGameGlobalConfig(1);
    ASSERT_NE(global, nullptr);
    // Enemies take the stage's upgrade steps whatever their level limit.
    int enemySteps = std::max({13, global->mediumLevel, global->hardLevel});
    for (const auto& [id, up] : Table<MonsterUpgradeConfig>().Records()) {
        SCOPED_TRACE("unit " + std::to_string(id));
        const MonsterStruct* unit = Unit(id);
        ASSERT_NE(unit, nullptr);
        // Covers whichever reaches further, the player's level limit or the enemies' steps. Level
        // 1 takes no step, so n steps end at level n + 1: with 13 steps and a limit of 12, the
        // chain is run to level 14.
        int levels = std::max(up.levelLimit, enemySteps + 1);
        // Each formula is paired with the stat it raises and run from that stat through all
        // levels. The end value must be finite and not below the start.
        for (const auto& [formula, base] :
             {std::pair{up.attack, unit->attack}, std::pair{up.defense, unit->defense},
              std::pair{up.blood, unit->blood}}) {
            float value = MathEvaluate::UpgradeChainNarrowed(base, formula, levels);
            EXPECT_TRUE(std::isfinite(value)) << formula;
            EXPECT_GE(value, base) << formula << " lowers the stat";
        }
        // These four formulas are evaluated once with 1 put in, not run as a chain, so this shows
        // that they parse and give a finite number, not how they behave at high levels.
        for (const std::string& formula :
             {up.skill, up.attackSpeed, up.moveSpeed, up.attackRange}) {
            EXPECT_TRUE(
                std::isfinite(MathEvaluate::Evaluate(MathEvaluate::FormatFormula(formula, 1.0f))))
                << formula;
        }
        EXPECT_GE(up.levelLimit, 12);
        // The cost chain is run up to the unit's own limit, since the enemies' extra steps cost
        // nothing. The test is that no step throws; the resulting cost is not compared with
        // anything.
        EXPECT_NO_THROW(
            MathEvaluate::UpgradeChainTruncated(up.CostInit, up.CostFormula, up.levelLimit))
            << up.CostFormula;
    }
    for (const auto& [id, skill] : Table<SkillConfig>().Records()) {
        SCOPED_TRACE("skill " + std::to_string(id));
        // A skill has one upgrade formula, and the level raises a different field from skill to
        // skill. All five fields are tried with it, so the test need not know which one is meant.
        for (float field :
             {skill.cd, skill.attack, skill.duration, skill.probability, skill.attackSpeed}) {
            EXPECT_TRUE(std::isfinite(MathEvaluate::ProbalilityCalculate(
                skill.levelLimit, field, skill.skillUpgradeFormula)));
        }
        EXPECT_NO_THROW(MathEvaluate::UpgradeChainTruncated(skill.CostInit, skill.CostFormula,
                                                            skill.levelLimit));
    }
    const ItemStruct* defence = tables->GetItemConfig(1001);
    ASSERT_NE(defence, nullptr);
    // The start value of each castle upgrade comes from where the game keeps it: 25 and 27 from
    // the attack and cd of item 1001, the other three from the global record.
    std::map<int, double> castleBase = {{25, defence->attack},
                                        {26, global->actorCastal},
                                        {27, defence->cd},
                                        {28, global->moneyPerSecond},
                                        {29, global->power}};
    for (const auto& [id, base] : castleBase) {
        SCOPED_TRACE("castle upgrade " + std::to_string(id));
        const CastleUpgrade* c = tables->GetCastleUpgradeConfig(id);
        ASSERT_NE(c, nullptr);
        // Upgrade 28 raises the money per second, which can be a fraction, so it is computed in
        // float throughout. The other four are rounded to whole numbers before the chain starts.
        if (id == 28) {
            float rate = MathEvaluate::UpgradeChainNarrowed(static_cast<float>(base),
                                                            c->UpgradeFormula, c->Limit);
            EXPECT_TRUE(std::isfinite(rate));
            EXPECT_GT(rate, 0.0f);
        } else {
            // Starting at 0 means that a chain that throws leaves value at 0 and fails the check
            // below as well, instead of reading an unset variable.
            int value = 0;
            EXPECT_NO_THROW(value = MathEvaluate::UpgradeChainRounded(MathEvaluate::Rounded(base),
                                                                      c->UpgradeFormula, c->Limit));
            EXPECT_GT(value, 0) << "level " << c->Limit;
        }
        EXPECT_NO_THROW(MathEvaluate::UpgradeChainTruncated(c->CostInit, c->CostFormula, c->Limit));
    }
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE("wish " + std::to_string(id));
        const WishStruct* w = tables->GetWishConfig(id);
        ASSERT_NE(w, nullptr);
        for (int level = 0; level <= 6; ++level) {
            // The whole-number costs are cast to float so that all five pairs have the same type,
            // which a braced list in a range-for requires.
            for (const auto& [start, formula] :
                 {std::pair{static_cast<float>(w->expCost), w->expCostFormula},
                  std::pair{w->expProbability, w->expProbabilityFormula},
                  std::pair{static_cast<float>(w->RMBCost), w->RMBCostFormula},
                  std::pair{w->RMBProbability, w->RMBProbabilityFormula},
                  std::pair{w->percent, w->percentFormula}}) {
                // Each level is computed from the start value again, not from the previous level's
                // result, so a failure message names the exact level that breaks.
                float value = MathEvaluate::ProbalilityCalculate(level, start, formula);
                EXPECT_TRUE(std::isfinite(value)) << formula << " at " << level;
                EXPECT_GE(value, 0.0f) << formula << " at " << level;
            }
        }
    }
    // The tutorial's free diamond wish draws 100: it must be sure at level 0.
    EXPECT_GE(tables->GetWishConfig(1)->RMBProbability, 1.0f);
    for (int id = 0; id <= 127; ++id) {
        const StageStruct* stage = tables->GetStageConfig(id);
        ASSERT_NE(stage, nullptr);
        // Replays thirty wins on the stage. Each round feeds the rounded result of the last one
        // into the reduce formula, so a formula that halves would take 100 to 50 and then to 25.
        // This finds formulas that fail only after several wins. The minimum is not applied during
        // the replay.
        int exp = stage->experience;
        for (int wins = 0; wins < 30; ++wins) {
            ASSERT_NO_THROW(exp = MathEvaluate::Rounded(MathEvaluate::Evaluate(
                                MathEvaluate::FormatFormula(stage->reduce, exp))))
                << "stage " << id << ": " << stage->reduce;
        }
        // The floor for the experience may equal the starting amount but not exceed it, or the
        // first win would already pay less than the floor.
        EXPECT_LE(stage->minimum, stage->experience) << "stage " << id;
    }
}

TEST_F(ShippedTablesTest, EveryNamedWordExistsInAllThreeLanguages) {
    const WordConfig& words = Table<WordConfig>();
    for (int id : NamedWords()) {
        SCOPED_TRACE("word " + std::to_string(id));
        const WordStruct* w = words.Find(id);
        ASSERT_NE(w, nullptr);
        // Languages are numbered 0 to 2, with 1 being English. GetWordByID is asked for each, so
        // this goes through the lookup by language and not just the record's fields.
        for (int language = 0; language <= 2; ++language) {
            EXPECT_FALSE(words.GetWordByID(id, language).empty()) << "language " << language;
        }
    }
    // Each placeholder must appear in all three translations; a text without one would silently
    // lose the value formatted into it. Extra placeholders are not reported by this loop.
    for (const auto& [id, placeholders] : WordPlaceholders) {
        for (int language = 0; language <= 2; ++language) {
            std::string text = words.GetWordByID(id, language);
            for (const std::string& p : placeholders) {
                EXPECT_NE(text.find(p), std::string::npos)
                    << "word " << id << " language " << language << " lacks " << p;
            }
        }
    }
    for (int language = 0; language <= 2; ++language) {
        std::string label = words.GetWordByID(2522, language);
        // rfind with position 0 can match only at the very start, so it returns 0 when the label
        // begins with "{0}" and npos otherwise.
        EXPECT_EQ(label.rfind("{0}", 0), 0u) << "the achievement label begins with the tier name";
        EXPECT_EQ(label.find("{4}"), std::string::npos) << "the base label gets four values";
    }
    // Unlike the checks above, this goes over every record in the table, including words that
    // nothing in NamedWords() mentions.
    for (const auto& [id, w] : words.Records()) {
        for (const std::string& text : {w.wordTextCN, w.wordTextEN, w.wordTextJP}) {
            // Must come before front() and back(), which are undefined on an empty string.
            if (text.empty()) {
                ADD_FAILURE() << "word " << id << " has an empty text";
                continue;
            }
            if (text.front() == '"') {
                EXPECT_TRUE(QuotesRemoved(id)) << "word " << id << " is quoted but shown as is";
                EXPECT_EQ(text.back(), '"') << "word " << id;
            }
            // The search is for four written characters, backslash, r, backslash, n, as they stand
            // in the table. A real line break in the text does not match.
            if (text.find("\\r\\n") != std::string::npos) {
                EXPECT_TRUE(LineBreaksReplaced(id))
                    << "word " << id << " holds a line break that its panel shows as written";
            }
        }
    }
}

} // namespace

namespace {

// The names tools/check-content.pending lists as not built yet, as "KIND NAME".
std::set<std::string> PendingNames() {
    // If the list cannot be opened, the failure is recorded and the set stays empty, so the caller
    // then reports each broken reference as unlisted too.
    std::set<std::string> names;
    std::ifstream in(CD_CONTENT_PENDING);
    EXPECT_TRUE(in) << CD_CONTENT_PENDING;
    for (std::string line; std::getline(in, line);) {
        // Cuts the line at '#', or keeps it whole when there is none, then takes the first two
        // words and ignores the rest. "class Foo # later" gives "class Foo"; blank lines and pure
        // comments give no entry.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string kind, name;
        if (words >> kind >> name) {
            names.insert(kind + " " + name);
        }
    }
    return names;
}

} // namespace

TEST_F(ShippedTablesTest, EveryNameTheTablesGiveExistsOrIsListedAsNotBuiltYet) {
    // Must run before the references are searched: the fixture does not register the game's
    // classes itself, and both the search and the loop at the end ask this engine what exists.
    RegisterGameComponents(engine.GetFactory());
    const std::set<std::string> pending = PendingNames();
    // A reference that leads nowhere is accepted when its kind and name are on the list. The key
    // is built just as in PendingNames(), kind, one space, name, so both sides must keep that
    // form.
    for (const BrokenReference& b :
         TableReferences::Find(tables->Registry(), TableReferences::FromEngine(engine))) {
        EXPECT_TRUE(pending.count(b.kind + " " + b.name)) << b.Message();
    }
    // The checker of the content files does not know classes: a class built since is found here.
    for (const std::string& entry : pending) {
        // Checks the list in the other direction, for entries of kind class alone. substr(6) drops
        // the six characters of "class " and leaves the name to ask the factory for.
        if (entry.rfind("class ", 0) == 0) {
            EXPECT_FALSE(engine.GetFactory().Has(entry.substr(6)))
                << "built now, remove it from check-content.pending: " << entry;
        }
    }
}
