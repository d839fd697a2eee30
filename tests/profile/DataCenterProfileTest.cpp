/*
 * Checks how the player's profile is restored from the store and how changes are kept in memory
 * and written back. A test fills the store first and then calls Restore(); restoring happens while
 * the profile component is added, so no frame is run. Getters show the state in memory, the store
 * shows what was saved. The two can differ on purpose: damaged text stays stored while a default
 * is used, and with the debug flag on the store is left alone.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "profile/ProfileFixture.h"
#include "tables/DataTableManager.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using profile_test::ProfileEngine;
using profile_test::ScopedDebugFlag;
using profile_test::Tables;

// The 29 ids with a stored level: eight for each of the three rosters, and 25 to 29. 107 is
// missing, so tests use it as an unknown id.
const std::vector<int> LevelIds = {1,    2,    3,    4,    5,   6,   7,    8,    101,  102,
                                   103,  104,  105,  106,  108, 109, 1001, 1002, 1003, 1004,
                                   1005, 1006, 1009, 1010, 25,  26,  27,   28,   29};
// Item keys are "itemRoot" plus one of these 21 names. Of the ids 1 to 8 just 8 is here, which
// makes "itemRoot1" unknown.
const std::vector<std::string> ItemNames = {
    "doublespeed", "addmoney", "addblood", "subcd", "8",    "101",  "102",
    "103",         "104",      "105",      "106",   "108",  "109",  "1001",
    "1002",        "1003",     "1004",     "1005",  "1006", "1009", "1010"};

class DataCenterProfileTest : public ::testing::Test {
protected:
    // Takes the tables as a parameter so that a derived fixture can replace them before the engine
    // is built.
    explicit DataCenterProfileTest(const Tables& tables = Tables::Standard()) : fx(tables) {}
    // Call it after the store is filled, since the profile reads its keys while it is added. The
    // tables go first because restoring looks up stages and drop-outs in them.
    DataCenter* Restore() {
        platform::GameObject* global = fx.engine.CreateObject("GlobalScripts");
        global->AddComponent<DataTableManager>();
        return global->AddComponent<DataCenter>();
    }
    ScopedDebugFlag release{false};
    ProfileEngine fx;
};

TEST_F(DataCenterProfileTest, FirstStartWritesExactlyTheDefaultKeys) {
    LogCapture log;
    DataCenter* data = Restore();

    std::set<std::string> expected;
    for (int id : LevelIds) {
        expected.insert(std::to_string(id));
        EXPECT_EQ(fx.Store().Plain(std::to_string(id)), "1") << id;
    }
    for (const char* wish :
         {"wishlevelattack", "wishlevelblood", "wishleveldouble", "wishlevelcost"}) {
        expected.insert(wish);
        EXPECT_EQ(fx.Store().Plain(wish), "0") << wish;
    }
    for (int stage = 1; stage <= 126; ++stage) {
        std::string key = "localflag" + std::to_string(stage);
        expected.insert(key);
        EXPECT_EQ(fx.Store().Plain(key), "0") << key;
    }
    // Slot s starts with actor s + 1, so slots 0 to 7 hold the first roster.
    for (int slot = 0; slot < 8; ++slot) {
        std::string key = "actorEquipName" + std::to_string(slot);
        expected.insert(key);
        EXPECT_EQ(fx.Store().Plain(key), std::to_string(slot + 1)) << key;
    }
    for (const std::string& item : ItemNames) {
        expected.insert("itemRoot" + item);
        EXPECT_EQ(fx.Store().Plain("itemRoot" + item), "0") << item;
    }
    // 188 keys in all; a new default key has to be added to this sum too.
    EXPECT_EQ(expected.size(), 29u + 4u + 126u + 8u + 21u);
    EXPECT_EQ(fx.Store().WrittenSet(), expected);
    // As many writes as keys means that no key is written twice, and the store size shows that it
    // holds nothing else.
    EXPECT_EQ(fx.Store().written.size(), expected.size());
    EXPECT_EQ(fx.Store().Size(), expected.size());

    EXPECT_EQ(data->GetActorEquipList(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(data->GetSkillPartList().empty());
    // Skills get no default key: an unlearned one reads -1 and stays out of the store.
    for (int id : DataCenter::SkillUnitIds()) {
        EXPECT_EQ(data->GetSkillLevel(MathEvaluate::FormatSkillString(id)), -1);
    }
    for (int id : LevelIds) {
        EXPECT_EQ(data->GetLevelStore(id), 1) << id;
    }
    for (const std::string& item : ItemNames) {
        EXPECT_EQ(data->GetShopListItem("itemRoot" + item), 0) << item;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(DataCenterProfileTest, FreshProfileHasTheRostersFlagsAndExclusivePanels) {
    DataCenter* data = Restore();
    EXPECT_EQ(data->HumanList, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(data->OrcList, (std::vector<int>{101, 102, 103, 104, 105, 106, 108, 109}));
    EXPECT_EQ(data->DevilList, (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1009, 1010}));
    EXPECT_EQ(data->GetExclusiveList(),
              (std::vector<std::string>{"UIPanelWish", "UIPanelRMBShop", "UIPanelStory",
                                        "UIPanelMonsterUpgrade", "UIPanelEquip", "UIPanelShop",
                                        "UIPanelFastPayment", "UIPanelSkillUpgrade",
                                        "UIPanelSignIn", "UIPanelWatchAD"}));
    EXPECT_TRUE(data->GetIsMusic());
    EXPECT_TRUE(data->GetIsSound());
    EXPECT_EQ(data->ChapterLevel, -1);
    EXPECT_TRUE(data->IsFlagCanClick);
    EXPECT_FALSE(data->IsFlagLock);
    EXPECT_FALSE(data->IsSccussStage21);
    EXPECT_FALSE(data->is42Success);
}

TEST_F(DataCenterProfileTest, ExistingProfileIsReadBackAndOnlyMissingKeysAreWritten) {
    auto& store = fx.Store();
    store.PutPlain("3", "7");
    store.PutPlain("29", "4");
    store.PutPlain("wishlevelcost", "2");
    store.PutPlain("3Skill", "5");
    store.PutPlain("1010Skill", "2");
    store.PutPlain("localflag7", "1");
    // Slots count from 0, so slot 2 is the third entry: 103 takes the place of 3.
    store.PutPlain("actorEquipName2", "103");
    store.PutPlain("itemRoot" + std::string("addblood"), "4");
    store.PutPlain("itemRoot1009", "1");

    DataCenter* data = Restore();
    EXPECT_EQ(data->GetLevelStore(3), 7);
    EXPECT_EQ(data->GetLevelStore(29), 4);
    EXPECT_EQ(data->GetCostLevel(), 2);
    EXPECT_EQ(data->GetAttackLevel(), 0);
    EXPECT_EQ(data->GetSkillLevel("3Skill"), 5);
    EXPECT_EQ(data->GetSkillLevel("1010Skill"), 2);
    EXPECT_EQ(data->GetSkillLevel("4Skill"), -1);
    EXPECT_EQ(data->GetActorEquipList(), (std::vector<int>{1, 2, 103, 4, 5, 6, 7, 8}));
    EXPECT_EQ(data->GetShopListItem("itemRootaddblood"), 4);
    EXPECT_EQ(data->GetShopListItem("itemRoot1009"), 1);
    EXPECT_EQ(store.Plain("localflag7"), "1");

    // A value that was read must not be written again, as a write could put a default over it.
    std::set<std::string> written = store.WrittenSet();
    for (const char* kept : {"3", "29", "3Skill", "localflag7", "actorEquipName2",
                             "itemRootaddblood", "itemRoot1009"}) {
        EXPECT_EQ(written.count(kept), 0u) << kept;
    }
    // The wish levels are written back at every start, with the loaded value.
    EXPECT_EQ(written.count("wishlevelcost"), 1u);
    EXPECT_EQ(store.Plain("wishlevelcost"), "2");
}

TEST_F(DataCenterProfileTest, SkillPartsAreRestoredOnlyWhenAChapterOneDropOutNamesThem) {
    auto& store = fx.Store();
    // The presence of the key is what counts; its value is empty.
    store.PutPlain("5SkillPart1", "");  // stage 5's drop-out
    store.PutPlain("42SkillPart1", ""); // stage 42's
    store.PutPlain("43SkillPart1", ""); // no drop-out of stages 1-42 names it
    store.PutPlain("5SkillPart2", "");  // not a part any drop-out gives
    DataCenter* data = Restore();
    // Restoring asks the store for the parts that the stages' drop-outs name. A part outside them
    // stays stored but does not enter the list, so GetSkillParts denies it.
    EXPECT_EQ(data->GetSkillPartList(), (std::vector<std::string>{"5SkillPart1", "42SkillPart1"}));
    EXPECT_TRUE(data->GetSkillParts("5SkillPart1"));
    EXPECT_FALSE(data->GetSkillParts("43SkillPart1"));
}

class DataCenterPatchyStagesTest : public DataCenterProfileTest {
protected:
    // Static because it runs before the base class and its members are built.
    static Tables Patchy() {
        Tables t = Tables::Standard();
        t.stageDropOut.erase(2); // stage missing
        t.stageDropOut[3] = -1;  // stage without a drop-out
        t.stageDropOut[4] = 999; // drop-out missing
        t.stageDropOut[6] = 105; // two stages share the drop-out of stage 5
        return t;
    }
    DataCenterPatchyStagesTest() : DataCenterProfileTest(Patchy()) {}
};

TEST_F(DataCenterPatchyStagesTest, GapsInTheStagesLoseOnlyTheirOwnParts) {
    // Stage 4's part is stored like the others, but its drop-out 999 is missing, so the part
    // cannot be restored.
    for (int s : {1, 4, 5, 7}) {
        fx.Store().PutPlain(MathEvaluate::FormatSkillPartsString(s, 1), "");
    }
    LogCapture log;
    DataCenter* data = Restore();
    // Stage 6 shares the drop-out of stage 5, yet the part appears once.
    EXPECT_EQ(data->GetSkillPartList(),
              (std::vector<std::string>{"1SkillPart1", "5SkillPart1", "7SkillPart1"}));
    EXPECT_TRUE(log.Contains("stage 2"));
    EXPECT_TRUE(log.Contains("999"));
    // Stage 2 and drop-out 999 give one error each. Stage 3 gives none: -1 is a valid way to say
    // that there is no drop-out.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(DataCenterProfileTest, DamagedStoredNumbersKeepTheirDefaultAndTheStoredText) {
    // SetString puts in raw text that the cipher cannot read; PutPlain stores a readable text that
    // is not a number.
    fx.Store().SetString("5", "garbage");
    fx.Store().PutPlain("6", "twelve");
    LogCapture log;
    DataCenter* data = Restore();
    // Level 1 is used in memory but not written, so the damaged text survives the start.
    EXPECT_EQ(data->GetLevelStore(5), 1);
    EXPECT_EQ(data->GetLevelStore(6), 1);
    EXPECT_EQ(fx.Store().GetString("5"), "garbage");
    EXPECT_EQ(fx.Store().Plain("6"), "twelve");
    EXPECT_EQ(log.Count(LogLevel::Error), 3u); // damaged, then not a number, twice for "5"
}

TEST_F(DataCenterProfileTest, DamagedWishLevelKeepsItsStoredTextAndPlaysAsZero) {
    fx.Store().PutPlain("wishlevelattack", "x9");
    fx.Store().SetString("wishlevelblood", "garbage");
    fx.Store().PutPlain("wishleveldouble", "3");
    DataCenter* data = Restore();
    EXPECT_EQ(data->GetAttackLevel(), 0);
    EXPECT_EQ(data->GetBloodLevel(), 0);
    EXPECT_EQ(data->GetDoubleLevel(), 3);
    EXPECT_EQ(data->GetCostLevel(), 0);
    // Wish levels are written back at every start, so a 0 used in play could overwrite the stored
    // text. Damaged keys are left out of that write, while the missing "wishlevelcost" gets its 0.
    EXPECT_EQ(fx.Store().Plain("wishlevelattack"), "x9");
    EXPECT_EQ(fx.Store().GetString("wishlevelblood"), "garbage");
    EXPECT_EQ(fx.Store().Plain("wishleveldouble"), "3");
    EXPECT_EQ(fx.Store().Plain("wishlevelcost"), "0");
}

TEST_F(DataCenterProfileTest, LevelSetterAddsForKnownIdsAndOnlyStoresForOthers) {
    fx.Store().PutPlain("3", "2");
    DataCenter* data = Restore();
    // The second argument is added to the level: 2 + 1 = 3.
    data->SetLevelStore(3, 1);
    EXPECT_EQ(data->GetLevelStore(3), 3);
    EXPECT_EQ(fx.Store().Plain("3"), "3");
    // 107 has no level in memory, so the number goes to the store as given and the getter still
    // answers -1.
    data->SetLevelStore(107, 1);
    EXPECT_EQ(fx.Store().Plain("107"), "1");
    EXPECT_EQ(data->GetLevelStore(107), -1);
}

TEST_F(DataCenterProfileTest, SkillLevelsAndParts) {
    DataCenter* data = Restore();
    // An unlearned skill takes the amount as its level: 2, not -1 + 2 = 1. After that amounts add
    // up, and the return value is the new level.
    EXPECT_EQ(data->SetSkillLevel("4Skill", 2), 2);
    EXPECT_EQ(data->SetSkillLevel("4Skill", 1), 3);
    EXPECT_EQ(data->GetSkillLevel("4Skill"), 3);
    EXPECT_EQ(fx.Store().Plain("4Skill"), "3");

    fx.Store().written.clear();
    data->SetSkillParts("4SkillPart2");
    data->SetSkillParts("4SkillPart2");
    EXPECT_TRUE(data->GetSkillParts("4SkillPart2"));
    EXPECT_EQ(fx.Store().Plain("4SkillPart2"), "");
    // The second call found the part already held and wrote nothing.
    EXPECT_EQ(fx.Store().written.size(), 1u);
}

TEST_F(DataCenterProfileTest, WishLevelsAreStoredWhenAssignedAndReset) {
    DataCenter* data = Restore();
    // These setters assign, unlike SetLevelStore and SetSkillLevel, which add.
    data->SetAttackLevel(3);
    data->SetBloodLevel(4);
    data->SetDoubleLevel(5);
    data->SetCostLevel(6);
    EXPECT_EQ(fx.Store().Plain("wishlevelattack"), "3");
    EXPECT_EQ(fx.Store().Plain("wishlevelblood"), "4");
    EXPECT_EQ(fx.Store().Plain("wishleveldouble"), "5");
    EXPECT_EQ(fx.Store().Plain("wishlevelcost"), "6");
    data->ResetWishLevel();
    for (const char* key :
         {"wishlevelattack", "wishlevelblood", "wishleveldouble", "wishlevelcost"}) {
        EXPECT_EQ(fx.Store().Plain(key), "0") << key;
    }
    EXPECT_EQ(data->GetAttackLevel() + data->GetBloodLevel() + data->GetDoubleLevel() +
                  data->GetCostLevel(),
              0);
}

TEST_F(DataCenterProfileTest, LineUpIsReplacedAndStoredSlotBySlot) {
    DataCenter* data = Restore();
    // Nine entries go in, but there are eight slots: the ninth is not stored, and Plain answers
    // "<absent>" for its key.
    data->SetActorEquipList({101, 2, 3, 4, 5, 6, 7, 1010, 9});
    EXPECT_EQ(data->GetActorEquipList().front(), 101);
    EXPECT_EQ(fx.Store().Plain("actorEquipName0"), "101");
    EXPECT_EQ(fx.Store().Plain("actorEquipName7"), "1010");
    EXPECT_EQ(fx.Store().Plain("actorEquipName8"), "<absent>");

    LogCapture log;
    // Three entries cannot fill the eight slots, so the list is refused and the old line-up stays.
    data->SetActorEquipList({1, 2, 3});
    EXPECT_EQ(data->GetActorEquipList().front(), 101);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(DataCenterProfileTest, ItemCountsUseTheMagnitudeAndIgnoreUnknownKeys) {
    DataCenter* data = Restore();
    struct Step {
        bool add;
        int num;
        int expected;
    };
    // From 0: +2 = 2, +3 = 5, -2 = 3, -1 = 2. The sign of the amount is dropped; the method called
    // decides the direction.
    const Step steps[] = {{true, -2, 2}, {true, 3, 5}, {false, -2, 3}, {false, 1, 2}};
    for (const Step& s : steps) {
        if (s.add) {
            data->SetShopListItem("itemRootsubcd", s.num);
        } else {
            data->SubShopListItem("itemRootsubcd", s.num);
        }
        EXPECT_EQ(data->GetShopListItem("itemRootsubcd"), s.expected);
        EXPECT_EQ(fx.Store().Plain("itemRootsubcd"), std::to_string(s.expected));
    }
    fx.Store().written.clear();
    // No such item, no such id, no prefix, and empty: these may not create a count or a key.
    // Reading gives -1, while a known item without stock gives 0.
    for (const char* unknown : {"itemRoot1", "itemRoot107", "subcd", ""}) {
        data->SetShopListItem(unknown, 1);
        data->SubShopListItem(unknown, 1);
        EXPECT_EQ(data->GetShopListItem(unknown), -1) << unknown;
    }
    EXPECT_TRUE(fx.Store().written.empty());
}

TEST_F(DataCenterProfileTest, PurchaseGateAndPurchaseKeys) {
    DataCenter* data = Restore();
    EXPECT_TRUE(data->CheckRaceBuyID(1)); // rmbBuy -1: no purchase needed
    EXPECT_FALSE(data->DataHasKey("raceBuyList1"));
    EXPECT_FALSE(data->CheckRaceBuyID(101));
    data->SetRaceBuyID(101);
    // 101 has to be bought, so the answer changes once its purchase is recorded.
    EXPECT_TRUE(data->CheckRaceBuyID(101));
    EXPECT_EQ(fx.Store().Plain("raceBuyList101"), "1");
    fx.Store().written.clear();
    data->SetRaceBuyID(101);
    EXPECT_TRUE(fx.Store().written.empty());

    LogCapture log;
    // An id absent from the tables counts as not bought, so a mistyped id does not open the gate.
    EXPECT_FALSE(data->CheckRaceBuyID(4242));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(DataCenterProfileTest, DebugBuildTouchesNoStoreAndChangesMemoryOnly) {
    ScopedDebugFlag debug(true);
    // The profile must ignore this stored 9 and keep its default level of 1.
    fx.Store().PutPlain("3", "9");
    fx.Store().written.clear();
    DataCenter* data = Restore();
    EXPECT_TRUE(fx.Store().written.empty());
    EXPECT_EQ(data->GetLevelStore(3), 1);
    EXPECT_EQ(data->GetActorEquipList(), data->HumanList);

    // The usual rules still run in memory: level 1 + 2 = 3, and items 2 - 1 = 1.
    data->SetLevelStore(3, 2);
    data->SetLevelStore(107, 1);
    data->SetSkillLevel("3Skill", 1);
    data->SetSkillParts("3SkillPart1");
    data->SetAttackLevel(2);
    data->ResetWishLevel();
    data->SetActorEquipList({8, 7, 6, 5, 4, 3, 2, 1});
    data->SetShopListItem("itemRootsubcd", 2);
    data->SubShopListItem("itemRootsubcd", 1);
    data->SetRaceBuyID(101);
    EXPECT_TRUE(fx.Store().written.empty());
    EXPECT_EQ(data->GetLevelStore(3), 3);
    EXPECT_EQ(data->GetSkillLevel("3Skill"), 1);
    EXPECT_TRUE(data->GetSkillParts("3SkillPart1"));
    EXPECT_EQ(data->GetActorEquipList().front(), 8);
    EXPECT_EQ(data->GetShopListItem("itemRootsubcd"), 1);
}

} // namespace
