/*
 * Builds small config tables in which each name a cell gives either exists or doesn't, and
 * compares the broken-reference messages as whole, ordered lists. The fixture lays table texts
 * over an engine's resources, loads them through a SystemConfig and answers the existence
 * questions from plain sets of names. A test changes cells first, then calls AddBase, then adds
 * and requests further tables, and only then asks for Messages. The last test leaves the fixture
 * aside: it creates the table manager from an object template and looks for the message in the
 * log.
 */
#include "tables/TableReferences.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "tables/AchieveConfig.h"
#include "tables/DataTableManager.h"
#include "tables/DropOutConfig.h"
#include "tables/MonsterConfig.h"
#include "tables/MonsterUpgradeConfig.h"
#include "tables/SignInConfig.h"
#include "tables/SkillConfig.h"
#include "tables/StageConfig.h"
#include "tables/SystemConfig.h"
#include "tables/UIAnimationConfig.h"
#include "tables/WordConfig.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// A table text from its header and rows given as column -> cell; other cells are "0".
std::string Table(const std::string& header,
                  const std::vector<std::map<std::string, std::string>>& rows) {
    // Rows are keyed by column name, so a key that the header lacks is silently dropped and its
    // column keeps "0". With header "id name" and a row giving only id 1, the text is
    // "id\tname\n1\t0\n".
    std::vector<std::string> columns;
    std::istringstream in(header);
    // Splits at each single space. Two spaces in a row would add an empty column and shift the
    // ones behind it, so the wrapped header literals keep exactly one space where they join.
    for (std::string c; std::getline(in, c, ' ');) {
        columns.push_back(c);
    }
    std::string text;
    for (size_t i = 0; i < columns.size(); ++i) {
        text += (i ? "\t" : "") + columns[i];
    }
    for (const auto& row : rows) {
        text += "\n";
        for (size_t i = 0; i < columns.size(); ++i) {
            auto it = row.find(columns[i]);
            text += (i ? "\t" : "") + (it == row.end() ? std::string("0") : it->second);
        }
    }
    return text + "\n";
}

const std::string MonsterHeader =
    "id formalName raceType attack defense blood skill attackSpeed prefabName attackType "
    "defenseType moveSpeed attackRange monsterClass attackInterval dieMoney cost cd rmbBuy "
    "stageLockID dropOutStage";
// These 49 columns have the positions the battle panel fixture writes by index: actor0 is cell 24,
// useActorList cell 47 and dropOut cell 48.
const std::string StageHeader =
    "id startTime interval interval2 interval3 interval4 interval5 interval6 interval7 wave1 wave2 "
    "wave3 wave4 wave5 wave6 wave7 wavetime mCastleBloodPercent1 mWaveTrigger1 mWaveInterval1 "
    "mCastleBloodPercent2 mWaveTrigger2 mWaveInterval2 monsterCastal actor0 actor1 actor2 actor3 "
    "actor4 actor5 actor6 actor7 moneyLimit moneyInit populationLimit experience reduce minimum "
    "usePower description skybox background road enemyCastle music mNewActorInfo "
    "mNewActorDescription useActorList dropOut";

// The stage cells that name good things; a case overrides one of them.
std::map<std::string, std::string> GoodStage() {
    // "-1" stands where a cell names nothing, and "1|1" is a list naming unit 1 twice. The two
    // wave triggers cover both forms. Columns not set here become "0"; mNewActorDescription is one
    // of them, and no message is expected for it although the base words hold only word 10.
    std::map<std::string, std::string> s = {{"id", "1"},
                                            {"description", "10"},
                                            {"skybox", "Sky"},
                                            {"background", "Sky"},
                                            {"road", "Sky"},
                                            {"enemyCastle", "Sky"},
                                            {"music", "Song"},
                                            {"mNewActorInfo", "-1"},
                                            {"mWaveTrigger1", "-1"},
                                            {"mWaveTrigger2", "1|1"},
                                            {"dropOut", "-1"},
                                            {"reduce", "{0}"}};
    for (int w = 1; w <= 7; ++w) {
        s["wave" + std::to_string(w)] = "1|1";
    }
    for (int a = 0; a < 8; ++a) {
        // Slots 0 to 3 name unit 1 and slots 4 to 7 are empty, so the actor6 case below puts a bad
        // unit into a slot that was empty.
        s["actor" + std::to_string(a)] = a < 4 ? "1" : "-1";
    }
    return s;
}

std::map<std::string, std::string> GoodMonster() {
    // Each name here has its counterpart in AddBase or in the fixture's sets: word 10, skill 0,
    // the class GoodMonster, and the template, sprite and clips derived from "Good".
    return {{"id", "1"},
            {"formalName", "10"},
            {"skill", "0"},
            {"prefabName", "Good"},
            {"monsterClass", "GoodMonster"},
            {"dropOutStage", "-"}};
}

// The lookups capture this and read the name sets when they are called, so a set changed before
// Messages takes effect. The fixture must stay in place while they are in use.
class TableReferencesTest : public ::testing::Test {
protected:
    TableReferencesTest() : engine(Options()) {
        // The lookups receive string views, but a plain set of strings can only be searched with a
        // string, hence the copy.
        targets.Class = [this](std::string_view n) { return classes.count(std::string(n)) > 0; };
        targets.Template = [this](std::string_view n) {
            return templates.count(std::string(n)) > 0;
        };
        targets.Sprite = [this](std::string_view n) { return sprites.count(std::string(n)) > 0; };
        targets.Clip = [this](std::string_view n) { return clips.count(std::string(n)) > 0; };
        targets.Sound = [this](std::string_view n) { return sounds.count(std::string(n)) > 0; };
    }
    static platform::EngineOptions Options() {
        platform::EngineOptions o;
        // With a root that doesn't exist, no file on disk can stand in for a table that a test
        // forgot to add.
        o.resourceRoot = "/nonexistent-resource-root";
        return o;
    }
    // Only lays the text over the resources; the table still has to be requested with GetConfig
    // before Messages.
    void Add(const std::string& name, const std::string& text) {
        engine.GetResources().AddText("Config/" + name, text);
    }
    // The word, skill and drop-out tables every case names into, and one good unit and stage.
    void AddBase(std::map<std::string, std::string> monster,
                 std::map<std::string, std::string> stage) {
        Add("WordConfig", Table("wordID wordTextCN wordTextEN wordTextJP",
                                {{{"wordID", "10"}, {"wordTextEN", "Ten"}}}));
        // The row with id 0 makes the unit's skill cell "0" a valid reference, and its Description
        // names word 10 so that the skill table is free of broken names too.
        Add("SkillConfig", Table("id skillName isInitiative cd attack limit duration enemyDuration "
                                 "probability attackSpeed skillUpgradeFormula levelLimit CostInit "
                                 "CostFormula Description",
                                 {{{"id", "0"},
                                   {"skillUpgradeFormula", "{0}"},
                                   {"CostFormula", "{0}"},
                                   {"Description", "10"}}}));
        Add("DropOutConfig", Table("id name partName probability number",
                                   {{{"id", "1"}, {"name", "part"}, {"partName", "1SkillPart0"}}}));
        Add("MonsterConfig", Table(MonsterHeader, {std::move(monster)}));
        Add("StageConfig", Table(StageHeader, {std::move(stage)}));
        // A test may have put a new SystemConfig in place of the old one, so the resources are
        // handed over on each call, before the first GetConfig needs them.
        tables.SetResources(&engine.GetResources());
        tables.GetConfig<WordConfig>();
        tables.GetConfig<SkillConfig>();
        tables.GetConfig<DropOutConfig>();
        tables.GetConfig<MonsterConfig>();
        tables.GetConfig<StageConfig>();
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        // Keeps the order in which Find returns its results, so the tests also fix the order of
        // the messages, not just their content.
        for (const BrokenReference& b : TableReferences::Find(tables, targets)) {
            out.push_back(b.Message());
        }
        return out;
    }

    // Declared before tables, which holds a pointer to this engine's resources, so the engine is
    // destroyed after it.
    platform::Engine engine;
    SystemConfig tables;
    ReferenceTargets targets;
    std::set<std::string> classes = {"GoodMonster", "AchieveFightTimes", "UIPanelBattle"};
    // Names are stored as they are looked up, not as the cells spell them: cell "Good" asks for
    // "Monster/Good", and the music cell "Song" asks for "Sounds/Song".
    std::set<std::string> templates = {"Monster/Good"};
    std::set<std::string> sprites = {"Good_Circle", "Sky", "Gift"};
    std::set<std::string> clips = {"GoodRun", "GoodAttack"};
    std::set<std::string> sounds = {"Sounds/Song"};
};

// The baseline for the tests below: they expect exact lists, so a message from the untouched rows
// would make them fail as well.
TEST_F(TableReferencesTest, GoodTablesHaveNoBrokenReference) {
    AddBase(GoodMonster(), GoodStage());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// Each case breaks one cell of the good unit or stage and expects exactly that one line.
TEST_F(TableReferencesTest, EachBrokenCellIsNamedWithTableRecordAndField) {
    struct Case {
        bool unit;
        std::string column, cell, message;
    };
    // In a list only the bad entry is reported: "0|7" gives skill 7 alone, "1|2|1" unit 2 alone.
    // The empty entry in "1||1" counts as a unit without a name, so its message ends in a space. A
    // cell that isn't a number, such as "ten", is quoted as it stands.
    const std::vector<Case> cases = {
        {true, "formalName", "11", "MonsterConfig record 1 field formalName: no word 11"},
        {true, "formalName", "ten", "MonsterConfig record 1 field formalName: no word ten"},
        {true, "skill", "0|7", "MonsterConfig record 1 field skill: no skill 7"},
        {true, "monsterClass", "BadMonster",
         "MonsterConfig record 1 field monsterClass: no class BadMonster"},
        {false, "wave3", "1|2|1", "StageConfig record 1 field wave3: no unit 2"},
        {false, "wave7", "1||1", "StageConfig record 1 field wave7: no unit "},
        {false, "mWaveTrigger1", "5", "StageConfig record 1 field mWaveTrigger1: no unit 5"},
        {false, "actor6", "9", "StageConfig record 1 field actor6: no unit 9"},
        {false, "description", "12", "StageConfig record 1 field description: no word 12"},
        {false, "road", "Mud", "StageConfig record 1 field road: no sprite Mud"},
        {false, "enemyCastle", "Hut", "StageConfig record 1 field enemyCastle: no sprite Hut"},
        {false, "music", "Noise", "StageConfig record 1 field music: no sound Sounds/Noise"},
        {false, "mNewActorInfo", "1|3", "StageConfig record 1 field mNewActorInfo: no unit 3"},
        {false, "dropOut", "4", "StageConfig record 1 field dropOut: no drop-out 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column + "=" + c.cell);
        // Starts from empty tables, so no row loaded for the previous case can answer for this
        // one.
        tables = SystemConfig();
        auto monster = GoodMonster();
        auto stage = GoodStage();
        (c.unit ? monster : stage)[c.column] = c.cell;
        AddBase(monster, stage);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    }
}

// One prefab cell leads to four lookups, reported in a fixed order: template, round icon, run
// clip, attack clip. The class has its own column and stays good, so no fifth message appears.
TEST_F(TableReferencesTest, APrefabNamesItsTemplateIconAndClips) {
    auto monster = GoodMonster();
    monster["prefabName"] = "Gone";
    AddBase(monster, GoodStage());
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "MonsterConfig record 1 field prefabName: no template Monster/Gone",
                              "MonsterConfig record 1 field prefabName: no sprite Gone_Circle",
                              "MonsterConfig record 1 field prefabName: no clip GoneRun",
                              "MonsterConfig record 1 field prefabName: no clip GoneAttack"}));
}

// Each added table has one good and one bad row, so a check that rejects everything fails just
// like one that accepts everything.
TEST_F(TableReferencesTest, ClassesOfAchievementsAndPanelsAndGiftSprites) {
    AddBase(GoodMonster(), GoodStage());
    Add("AchieveConfig", Table("id achieveName totalNumber number rewardType rewardNumber "
                               "descriptionID scriptName",
                               {{{"id", "1"},
                                 {"achieveName", "A"},
                                 {"number", "1"},
                                 {"rewardNumber", "1"},
                                 {"scriptName", "AchieveFightTimes"}},
                                {{"id", "2"},
                                 {"achieveName", "B"},
                                 {"number", "1"},
                                 {"rewardNumber", "1"},
                                 {"scriptName", "AchieveNothing"}}}));
    Add("SignInConfig",
        Table("ID RewardType RewardID RewardNumber ImageName",
              {{{"ID", "1"}, {"ImageName", "Gift"}}, {{"ID", "2"}, {"ImageName", "Box"}}}));
    Add("UIAnimationConfig",
        Table("panelName animationType duration flyInStartPos flyInEndPos startAlpha endAlpha "
              "startScaleX startScaleY startScaleZ endScaleX endScaleY endScaleZ",
              {{{"panelName", "UIPanelBattle"}}, {{"panelName", "UIPanelGone"}}}));
    // The id of an upgrade row is itself a reference to a unit. Only unit 1 exists, so row 2 is
    // the broken one.
    Add("MonsterUpgradeConfig",
        Table("id attack defense blood skill attackSpeed moveSpeed "
              "attackRange levelLimit CostInit CostFormula",
              {{{"id", "1"}, {"CostFormula", "{0}"}}, {{"id", "2"}, {"CostFormula", "{0}"}}}));
    tables.GetConfig<AchieveConfig>();
    tables.GetConfig<SignInConfig>();
    tables.GetConfig<UIAnimationConfig>();
    tables.GetConfig<MonsterUpgradeConfig>();
    // The upgrade message comes first although that table was requested last: the order is Find's
    // own. Animation rows are keyed by panel name, so their record is a name instead of a number.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "MonsterUpgradeConfig record 2 field id: no unit 2",
                  "AchieveConfig record 2 field scriptName: no class AchieveNothing",
                  "SignInConfig record 2 field ImageName: no sprite Box",
                  "UIAnimationConfig record UIPanelGone field panelName: no class UIPanelGone"}));
}

TEST(TableReferencesFacade, TheTableFacadeChecksOnceLoadedWhenItsSettingAsks) {
    // The engine knows no class GoodMonster: the unit's class is a broken reference.
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        platform::EngineOptions o;
        o.resourceRoot = "/nonexistent-resource-root";
        platform::Engine e(std::move(o));
        // Only the manager is registered, which leaves GoodMonster unknown to this engine's
        // factory.
        e.GetFactory().Register<DataTableManager>("DataTableManager");
        for (const char* name :
             {"WordConfig", "UIAnimationConfig", "GameGlobalConfig", "MonsterConfig",
              "MonsterUpgradeConfig", "SkillConfig", "StageConfig", "ArmorTypeConfig", "ItemConfig",
              "CurrencyConversionConfig", "WishConfig", "CastleUpgradeConfig", "AchieveConfig",
              "DropOutConfig", "SignInConfig", "TipsConfig"}) {
            // Gives each table a header without rows, so that the manager finds a text for all of
            // them.
            e.GetResources().AddText(std::string("Config/") + name, "header");
        }
        // Must follow the loop, whose bare header for this table it replaces.
        e.GetResources().AddText("Config/MonsterConfig", Table(MonsterHeader, {GoodMonster()}));
        e.GetResources().AddText("Facade",
                                 std::string("<object name=\"GlobalScripts\"><DataTableManager "
                                             "checkReferences=\"") +
                                     (asked ? "true" : "false") + "\"/></object>");
        // The capture has to exist before Instantiate, because the tables are loaded and checked
        // during that call.
        LogCapture log;
        ASSERT_NE(e.Instantiate("Facade"), nullptr);
        // With the setting off the line must be absent, so the check is shown to run on request
        // only.
        EXPECT_EQ(log.Contains("MonsterConfig record 1 field monsterClass: no class GoodMonster"),
                  asked);
    }
}

} // namespace
