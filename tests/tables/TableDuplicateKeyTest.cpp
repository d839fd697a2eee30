// The rules every record table shares, as one table of cases: the first record of a key wins and
// the duplicate is logged with the table's own message; a text with only its header finds nothing.

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tables/AchieveConfig.h"
#include "tables/CastleUpgradeConfig.h"
#include "tables/DropOutConfig.h"
#include "tables/GameGlobalConfig.h"
#include "tables/ItemConfig.h"
#include "tables/MonsterConfig.h"
#include "tables/MonsterUpgradeConfig.h"
#include "tables/SignInConfig.h"
#include "tables/SkillConfig.h"
#include "tables/TableFixtures.h"
#include "tables/UIAnimationConfig.h"
#include "tables/WishConfig.h"
#include "tables/WordConfig.h"

namespace {

// What one load leaves behind, copied out as plain values because the table itself lives only as
// long as the load call.
struct Loaded {
    // Number of records held after the load: 1 when the duplicate was refused, 0 for a header
    // alone.
    size_t count = 0;
    // The distinguishing field of the key's record as text; none when the key finds nothing.
    std::optional<std::string> field;
};

// One table's inputs and expectations with its type hidden behind load, so tables with different
// record and key types fit in one vector and share the same loops.
struct TableCase {
    std::string table;
    // Kept apart so a test can join what it needs: the header alone, or the header with both rows
    // of the same key.
    std::string header, row, laterRow;
    // The field's value in the first row, as text; the later row holds a different value, so it
    // shows which record won.
    std::string firstField;
    std::string duplicateMessage;
    // Loads the given text into a fresh table on every call, so no records carry over between
    // tests.
    std::function<Loaded(const std::string&)> load;
};

// Expected and loaded values both pass through this formatting, so they compare as equal text
// whatever their type: 1.25f becomes "1.25" and 100001 becomes "100001".
template <class V> std::string Text(const V& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Only T is named by the caller; the rest is deduced. Field is deduced from both the member
// pointer and the expected value, so the two must have exactly the same type: a float field needs
// 1.25f, and a string field needs a std::string, not a bare literal.
template <class T, class Key, class Record, class Field>
TableCase Case(const char* header, const char* row, const char* laterRow, Key key,
               Field Record::*field, const Field& first, const char* message) {
    // The members are filled by position, so this list must keep the order in which TableCase
    // declares them.
    return {std::string(T::Name),
            header,
            row,
            laterRow,
            Text(first),
            message,
            [key, field](const std::string& text) {
                // The key and the member pointer are captured by value because the lambda is
                // called after Case has returned.
                T table;
                table.Load(text);
                const Record* r = table.Find(key);
                // A key that is not found gives an empty optional, which stays distinct from a
                // field that is found but holds empty text.
                return Loaded{table.Records().Count(),
                              r ? std::optional<std::string>(Text(r->*field)) : std::nullopt};
            }};
}

// To cover another table, add an entry with its fixture, key, a field that differs between the two
// rows, and its exact duplicate message. The messages do not follow the type names strictly, so
// they are spelled out.
std::vector<TableCase> Cases() {
    using namespace std::string_literals;
    return {
        Case<AchieveConfig>(AchieveFixture::Header, AchieveFixture::Row, AchieveFixture::LaterRow,
                            7, &AchieveStruct::achieveName, "achieveName 1"s,
                            "------Achieve Error :7"),
        Case<CastleUpgradeConfig>(CastleUpgradeFixture::Header, CastleUpgradeFixture::Row,
                                  CastleUpgradeFixture::LaterRow, 7, &CastleUpgrade::Name,
                                  "Name 1"s, "------CastleUpgrade Error :7"),
        Case<DropOutConfig>(DropOutFixture::Header, DropOutFixture::Row, DropOutFixture::LaterRow,
                            7, &DropOutStruct::name, "name 1"s, "------DropOut Error :7"),
        Case<GameGlobalConfig>(GameGlobalFixture::Header, GameGlobalFixture::Row,
                               GameGlobalFixture::LaterRow, 7, &GameGlobalStruct::gameSpeed, 1.25f,
                               "------GameGLobal Error :7"),
        Case<ItemConfig>(ItemFixture::Header, ItemFixture::Row, ItemFixture::LaterRow, 7,
                         &ItemStruct::itemName, "itemName 1"s, "------Item Error :7"),
        Case<MonsterConfig>(MonsterFixture::Header, MonsterFixture::Row, MonsterFixture::LaterRow,
                            7, &MonsterStruct::formalName, "formalName 1"s,
                            "------Monster Error :7"),
        Case<MonsterUpgradeConfig>(MonsterUpgradeFixture::Header, MonsterUpgradeFixture::Row,
                                   MonsterUpgradeFixture::LaterRow, 7,
                                   &MonsterUpgradeStruct::attack, "attack 1"s,
                                   "------MonsterUpgrade Error :7"),
        Case<SignInConfig>(SignInFixture::Header, SignInFixture::Row, SignInFixture::LaterRow, 7,
                           &SignInStruct::RewardType, 100001, "------SignInConfig Error :7"),
        Case<SkillConfig>(SkillFixture::Header, SkillFixture::Row, SkillFixture::LaterRow, 7,
                          &SkillStruct::skillName, "skillName 1"s, "------Skill Error :7"),
        Case<UIAnimationConfig>(UIAnimationFixture::Header, UIAnimationFixture::Row,
                                UIAnimationFixture::LaterRow, std::string("PanelA"),
                                &UIAnimationStruct::animationType, "animationType 1"s,
                                "------UIAnimation Error :PanelA"),
        Case<WishConfig>(WishFixture::Header, WishFixture::Row, WishFixture::LaterRow, 7,
                         &WishStruct::itemName, "itemName 1"s, "------Wish Error :7"),
        Case<WordConfig>(WordFixture::Header, WordFixture::Row, WordFixture::LaterRow, 7,
                         &WordStruct::wordTextCN, "wordTextCN 1"s, "------WordConfig Error :7"),
    };
}

TEST(RecordTables, DuplicateKeyKeepsTheFirstRecordAndSaysSo) {
    for (const TableCase& c : Cases()) {
        SCOPED_TRACE(c.table);
        // Created anew for each table and before its load, so a message from an earlier case
        // cannot satisfy this one.
        platform::LogCapture log;
        Loaded loaded = c.load(c.header + c.row + c.laterRow);
        EXPECT_EQ(loaded.count, 1u);
        // Comparing the optional directly means that a missing record fails the check instead of
        // being dereferenced.
        EXPECT_EQ(loaded.field, c.firstField);
        EXPECT_TRUE(log.Has(platform::LogLevel::Error, c.duplicateMessage));
    }
}

// The title line must not count as a record, and a lookup in the resulting empty table must find
// nothing.
TEST(RecordTables, HeaderOnlyFindsNothing) {
    for (const TableCase& c : Cases()) {
        SCOPED_TRACE(c.table);
        Loaded loaded = c.load(c.header);
        EXPECT_EQ(loaded.count, 0u);
        EXPECT_EQ(loaded.field, std::nullopt);
    }
}

} // namespace
