/*
 * Pins down the text format shared by the config tables and how loading reacts to bad input. Text
 * is cut into cells at tabs and line ends alike, the header's cells are skipped, and the rest is
 * grouped into records purely by the table's column count. A small two-column table exercises the
 * splitting, while real tables show the rules for bad cells and repeated keys. LogCapture objects
 * are created before the load or parse whose messages they check.
 */
#include "tables/ConfigBase.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tables/GameGlobalConfig.h"
#include "tables/ItemConfig.h"
#include "tables/SignInConfig.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// Smallest possible table: it keeps records in reading order and, unlike the real tables, does not
// reject repeated keys.
class TwoColumnTable : public ConfigBase {
public:
    TwoColumnTable() : ConfigBase("TwoColumnTable") {}
    bool Load(std::string_view text) override {
        // The column count must be set before ForEachRecord, which needs it to know where one
        // record ends and the next begins.
        singleLine = 2;
        ForEachRecord(LoadFile(text), [this](ConfigRow& row) {
            // Cells are taken in call order and the names only serve messages. Reading the key in
            // its own statement fixes that order, which two calls inside one argument list would
            // not.
            int key = row.Int32("key");
            rows.emplace_back(key, row.Text("value"));
        });
        return true;
    }
    std::vector<std::pair<int, std::string>> rows;
};

TEST(ConfigBase, EveryRunOfSeparatorsCutsOneCell) {
    TwoColumnTable table;
    const std::vector<std::string> two = {"a", "b"};
    // Tabs and line ends are equal separators, and leading or trailing runs produce no empty
    // cells. A space is not a separator, so the last sample keeps " b".
    for (const char* text :
         {"a\tb", "a\t\tb", "a\r\nb", "a\nb", "a\rb", "\n\ta\t\r\nb\n\n", "a\t\n\r\t b"}) {
        auto cells = table.LoadFile(text);
        if (std::string(text).find(" b") != std::string::npos) {
            EXPECT_EQ(cells, (std::vector<std::string>{"a", " b"})) << "spaces stay in the cell";
        } else {
            EXPECT_EQ(cells, two);
        }
    }
    EXPECT_TRUE(table.LoadFile("").empty());
    EXPECT_TRUE(table.LoadFile("\r\n\t\t\n").empty());
}

TEST(ConfigBase, HeaderRowIsSkippedWhateverItSays) {
    TwoColumnTable table;
    // A header made of numbers would parse as a valid record, so two rows prove that it is skipped
    // by position and not by content.
    table.Load("123\t456\n1\tone\n2\ttwo\n");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (std::pair<int, std::string>{1, "one"}));
    EXPECT_EQ(table.rows[1], (std::pair<int, std::string>{2, "two"}));
}

TEST(ConfigBase, HeaderOnlyGivesNoRecords) {
    TwoColumnTable table;
    LogCapture log;
    table.Load("key\tvalue\r\n");
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(ConfigBase, MissingCellShiftsTheRestAndAPartialRecordIsDroppedWithAMessage) {
    TwoColumnTable table;
    LogCapture log;
    // The blank value of record 1 cannot be expressed: "2" becomes its value.
    table.Load("key\tvalue\n1\t\n2\ttwo\n");
    // After the header the cells are 1, 2, two. The first two make the record (1, "2"), and the
    // single cell left over is too short for another.
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].second, "2");
    EXPECT_TRUE(log.Contains("Config/TwoColumnTable: the last 1 cells"));
}

TEST(ConfigBase, BadCellStopsTheLoadAtThatRecordNamingTableRecordAndField) {
    ItemConfig items;
    std::string text = "h1\th2\th3\th4\th5\th6\n"
                       "1\tbag\t5\t10\t0.5\t100\n"
                       "2\tbomb\tx\t10\t0.5\t100\n"
                       "3\tcd\t5\t10\t0.5\t100\n";
    try {
        items.Load(text);
        FAIL() << "no error";
    } catch (const ConfigLoadError& e) {
        // The message counts records from 1 without the header, so the bomb row is record 2.
        EXPECT_EQ(std::string(e.what()), "Config/ItemConfig, record 2 (key \"2\"), field cd: \"x\" "
                                         "is not an integer in -32768..32767");
    }
    // Record 1 was stored before the throw and stays; record 3 is valid but comes after the stop.
    EXPECT_NE(items.Find(1), nullptr);
    EXPECT_EQ(items.Find(2), nullptr);
    EXPECT_EQ(items.Find(3), nullptr);
}

// One cell text and whether it should parse as a 16-bit integer, a 32-bit integer and a float.
struct CellCase {
    const char* cell;
    bool int16Ok;
    bool int32Ok;
    bool floatOk;
};

// The cases sit on both sides of each integer limit. Surrounding spaces and one sign are accepted;
// a decimal comma, hex, inf, nan and a doubled sign are not. "1e60" has a valid form but exceeds
// the float range.
TEST(ConfigBase, CellKindsAcceptOnlyTheirForms) {
    const CellCase cases[] = {
        {"12", true, true, true},           {"-32768", true, true, true},
        {"32767", true, true, true},        {"32768", false, true, true},
        {"-32769", false, true, true},      {"2147483647", false, true, true},
        {"2147483648", false, false, true}, {"1.5", false, false, true},
        {"1.", false, false, true},         {"1,5", false, false, false},
        {" 7 ", true, true, true},          {"+3", true, true, true},
        {"abc", false, false, false},       {"1e3", false, false, true},
        {"inf", false, false, false},       {"nan", false, false, false},
        {"1e60", false, false, false},      {"0x10", false, false, false},
        {"--1", false, false, false},       {"+-1", false, false, false},
    };
    for (const CellCase& c : cases) {
        long long i = 0;
        float f = 0;
        EXPECT_EQ(ConfigRow::ParseInt(c.cell, -32768, 32767, i), c.int16Ok) << c.cell;
        EXPECT_EQ(ConfigRow::ParseInt(c.cell, INT32_MIN, INT32_MAX, i), c.int32Ok) << c.cell;
        EXPECT_EQ(ConfigRow::ParseFloat(c.cell, f), c.floatOk) << c.cell;
    }
    float f = 0;
    ASSERT_TRUE(ConfigRow::ParseFloat("0.9", f));
    // Compared exactly: the parsed value must be the same float as the literal, not just close to
    // it.
    EXPECT_EQ(f, 0.9f);
}

TEST(ConfigBase, IdListsSplitAtBars) {
    EXPECT_EQ(ConfigBase::ParseIdList("5"), (std::vector<int>{5}));
    EXPECT_EQ(ConfigBase::ParseIdList("101|102|103"), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(ConfigBase::ParseIdList(" -1 "), (std::vector<int>{-1}));
    LogCapture log;
    // The empty piece and "x" are skipped with one error each, and the pieces after them are still
    // read.
    EXPECT_EQ(ConfigBase::ParseIdList("1||x|2"), (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(ConfigBase, FirstRecordOfAKeyWinsAndTheMessageNamesTheKey) {
    SignInConfig signIn;
    LogCapture log;
    signIn.Load("ID\tType\tRID\tNum\tImage\n"
                "3\t1\t0\t100\tgold\n"
                "3\t2\t5\t1\tunit\n");
    EXPECT_TRUE(log.Has(LogLevel::Error, "------SignInConfig Error :3"));
    ASSERT_NE(signIn.Find(3), nullptr);
    // Both rows have key 3, so the image tells which was kept: "gold" is from the first.
    EXPECT_EQ(signIn.Find(3)->ImageName, "gold");
    EXPECT_EQ(signIn.Count(), 1u);
}

TEST(ConfigBase, ASecondLoadNeverReplacesEarlierRecords) {
    GameGlobalConfig global;
    std::string header = "a\tb\tc\td\te\tf\tg\th\ti\tj\n";
    global.Load(header + "1\t1.5\t2\t1000\t3\t30\t1\t2\t4\t5\n");
    LogCapture log;
    // Key 1 is already present, so this row is reported and gameSpeed stays 1.5 instead of
    // becoming 9.
    global.Load(header + "1\t9\t9\t9\t9\t9\t9\t9\t9\t9\n");
    EXPECT_TRUE(log.Has(LogLevel::Error, "------GameGLobal Error :1"));
    EXPECT_EQ(global.Find(1)->gameSpeed, 1.5f);
}

} // namespace
