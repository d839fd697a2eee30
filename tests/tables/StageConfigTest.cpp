/*
 * Builds stage texts of 49 tab-separated cells in memory and checks how the stage table reads
 * them. StageCells makes the cells of one row, Join turns cells into a line, and Header supplies
 * the title line that must come before the records. The tests cover the mapping of columns to
 * fields, the parsing of id lists held in text cells, and the handling of a repeated stage id.
 */
#include "tables/StageConfig.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

// A stage row of 49 cells; cells are numbered from 1 as the table layout counts them.
std::vector<std::string> StageCells(int id) {
    // Indices here are zero-based, so c[n] is cell n + 1 of the layout. The repeated groups fill
    // c[2] to c[8], c[9] to c[15] and c[24] to c[31].
    std::vector<std::string> c(49);
    c[0] = std::to_string(id);
    c[1] = "3.5"; // startTime
    for (int i = 0; i < 7; ++i) {
        c[2 + i] = std::to_string(i + 1) + ".5"; // interval .. interval7
    }
    for (int i = 0; i < 7; ++i) {
        // Wave i holds two ids that share its index: i = 1 gives "102|202" and i = 6 gives
        // "107|207".
        c[9 + i] = std::to_string(101 + i) + "|" + std::to_string(201 + i); // waves
    }
    // Must follow the loop above, which has already put "101|201" in this cell.
    c[9] = "5"; // wave 0 holds one unit
    c[16] = "20";
    c[17] = "0.5";
    c[18] = "301|302";
    c[19] = "1.25";
    c[20] = "0.25";
    c[21] = "401";
    c[22] = "2.25";
    c[23] = "5000";
    for (int i = 0; i < 8; ++i) {
        // The list runs 1 to 7 and ends with -1, which the column test expects to find kept as the
        // eighth entry.
        c[24 + i] = i == 7 ? "-1" : std::to_string(i + 1);
    }
    c[32] = "999";
    c[33] = "150";
    c[34] = "60";
    c[35] = "320";
    c[36] = "{0}*0.8";
    c[37] = "40";
    c[38] = "6";
    c[39] = "3001";
    c[40] = "Sky1";
    c[41] = "Back1";
    c[42] = "Road1";
    c[43] = "Castle2";
    c[44] = "Battle1";
    // The blanks are deliberate: the field must keep them as text, while ParseIdList must still
    // read -1.
    c[45] = " -1 ";
    c[46] = "none";
    c[47] = "1";
    c[48] = "12";
    return c;
}

std::string Join(const std::vector<std::string>& cells) {
    std::string out;
    for (const auto& c : cells) {
        out += c;
        out += '\t';
    }
    // Turns the tab after the last cell into the line end, so no empty extra cell is added. The
    // list must not be empty, since back() needs a character.
    out.back() = '\n';
    return out;
}

std::string Header() {
    return Join(std::vector<std::string>(49, "title"));
}

TEST(StageConfig, ReadsEveryColumnInFileOrder) {
    StageConfig table;
    table.Load(Header() + Join(StageCells(4)));
    const StageStruct* s = table.Find(4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->startTime, 3.5f);
    EXPECT_EQ(s->interval, 1.5f);
    EXPECT_EQ(s->interval2, 2.5f);
    EXPECT_EQ(s->interval7, 7.5f);
    ASSERT_EQ(s->wave.size(), 7u);
    EXPECT_EQ(s->wave.at(0), "5");
    EXPECT_EQ(s->wave.at(1), "102|202");
    EXPECT_EQ(s->wave.at(6), "107|207");
    EXPECT_EQ(s->wavetime, 20.0f);
    EXPECT_EQ(s->mCastleBloodPercent1, 0.5f);
    EXPECT_EQ(s->mWaveTrigger1, "301|302");
    EXPECT_EQ(s->mWaveInterval1, 1.25f);
    EXPECT_EQ(s->mCastleBloodPercent2, 0.25f);
    EXPECT_EQ(s->mWaveTrigger2, "401");
    EXPECT_EQ(s->mWaveInterval2, 2.25f);
    EXPECT_EQ(s->monsterCastal, 5000);
    ASSERT_EQ(s->actorMonsterList.size(), 8u);
    EXPECT_EQ(s->actorMonsterList.at(0), 1);
    EXPECT_EQ(s->actorMonsterList.at(6), 7);
    EXPECT_EQ(s->actorMonsterList.at(7), -1);
    EXPECT_EQ(s->moneyLimit, 999);
    EXPECT_EQ(s->moneyInit, 150);
    EXPECT_EQ(s->populationLimit, 60);
    EXPECT_EQ(s->experience, 320);
    EXPECT_EQ(s->reduce, "{0}*0.8");
    EXPECT_EQ(s->minimum, 40);
    EXPECT_EQ(s->usePower, 6);
    EXPECT_EQ(s->description, "3001");
    EXPECT_EQ(s->skybox, "Sky1");
    EXPECT_EQ(s->background, "Back1");
    EXPECT_EQ(s->road, "Road1");
    EXPECT_EQ(s->enemyCastle, "Castle2");
    EXPECT_EQ(s->music, "Battle1");
    EXPECT_EQ(s->mNewActorInfo, " -1 ");
    EXPECT_EQ(s->mNewActorDescription, "none");
    EXPECT_EQ(s->useActorList, 1);
    EXPECT_EQ(s->dropOut, 12);
}

// Wave cells stay text in the record and become ids only through ParseIdList: "5" gives {5},
// "102|202" gives {102, 202}, and blanks around a number are ignored.
TEST(StageConfig, SingleIdWaveIsAWaveOfOneUnit) {
    StageConfig table;
    table.Load(Header() + Join(StageCells(1)));
    EXPECT_EQ(ConfigBase::ParseIdList(table.Find(1)->wave.at(0)), (std::vector<int>{5}));
    EXPECT_EQ(ConfigBase::ParseIdList(table.Find(1)->wave.at(1)), (std::vector<int>{102, 202}));
    EXPECT_EQ(ConfigBase::ParseIdList(table.Find(1)->mNewActorInfo), (std::vector<int>{-1}));
}

TEST(StageConfig, DuplicateStageKeepsTheFirstAndLaterStagesStillLoad) {
    StageConfig table;
    auto later = StageCells(2);
    // Changes the start time from 3.5 to 9, so the check below can tell which of the two rows was
    // kept.
    later[1] = "9";
    // Must exist before Load so that it catches the duplicate message.
    platform::LogCapture log;
    table.Load(Header() + Join(StageCells(2)) + Join(later) + Join(StageCells(3)));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------Stage Error :2"));
    EXPECT_EQ(table.Find(2)->startTime, 3.5f);
    ASSERT_NE(table.Find(3), nullptr);
    // File order is kept for callers that scan every stage.
    std::vector<int> ids;
    for (const auto& [id, stage] : table.Records()) {
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 3}));
}

} // namespace
