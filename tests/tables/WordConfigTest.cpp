/*
 * Checks that the word table fills its four columns in order and serves texts by id and language
 * index.
 */
#include "tables/WordConfig.h"

#include <gtest/gtest.h>

#include "tables/TableFixtures.h"

#include "platform/log/Log.h"

namespace {

using namespace WordFixture;

TEST(WordConfig, ReadsEveryColumnInFileOrder) {
    WordConfig table;
    ASSERT_TRUE(table.Load(std::string(Header) + Row));
    EXPECT_EQ(table.GetSingleLine(), 4);
    ASSERT_EQ(table.Count(), 1u);
    const WordStruct* r = table.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->wordID, 7);
    EXPECT_EQ(r->wordTextCN, "wordTextCN 1");
    EXPECT_EQ(r->wordTextEN, "wordTextEN 2");
    EXPECT_EQ(r->wordTextJP, "wordTextJP 3");
}

// Index 0 is the CN column, 1 EN and 2 JP. An index on either side of that range, or an unknown
// id, gives an empty text.
TEST(WordConfig, WordByIdServesTheThreeLanguagesAndNothingElse) {
    WordConfig table;
    table.Load("id\tcn\ten\tjp\n"
               "2001\t\xe5\xbc\x80\xe5\xa7\x8b\tStart {0}\t\xe3\x82\xb9\n");
    EXPECT_EQ(table.GetWordByID(2001, 0), "\xe5\xbc\x80\xe5\xa7\x8b");
    // The placeholder comes back unfilled; putting values in is left to the caller.
    EXPECT_EQ(table.GetWordByID(2001, 1), "Start {0}");
    EXPECT_EQ(table.GetWordByID(2001, 2), "\xe3\x82\xb9");
    EXPECT_EQ(table.GetWordByID(2001, 3), "");
    EXPECT_EQ(table.GetWordByID(2001, -1), "");
    EXPECT_EQ(table.GetWordByID(2002, 1), "");
}

} // namespace
