/*
 * Checks the damage multiplier table, where the first cell of a row is the attack type and the
 * next four are the multipliers for armour types 1 to 4.
 */
#include "tables/ArmorTypeConfig.h"

#include <gtest/gtest.h>

namespace {

const char* const Header = "attack\tarmour1\tarmour2\tarmour3\tarmour4\n";

TEST(ArmorTypeConfig, MultiplierByAttackTypeAndArmourType) {
    ArmorTypeConfig table;
    table.Load(std::string(Header) + "1\t1\t0.5\t1.5\t2\n2\t0.25\t1\t1\t0.75\n");
    EXPECT_EQ(table.GetArmorTypeDamage(1, 1), 1.0f);
    EXPECT_EQ(table.GetArmorTypeDamage(1, 2), 0.5f);
    EXPECT_EQ(table.GetArmorTypeDamage(1, 3), 1.5f);
    EXPECT_EQ(table.GetArmorTypeDamage(1, 4), 2.0f);
    EXPECT_EQ(table.GetArmorTypeDamage(2, 1), 0.25f);
    EXPECT_EQ(table.GetArmorTypeDamage(2, 4), 0.75f);
}

// The same -1 answers an attack type without a row (3 and 0) and an armour type past the last
// column (5).
TEST(ArmorTypeConfig, MissingAttackTypeGivesMinusOne) {
    ArmorTypeConfig table;
    table.Load(std::string(Header) + "1\t1\t0.5\t1.5\t2\n");
    EXPECT_EQ(table.GetArmorTypeDamage(3, 1), -1.0f);
    EXPECT_EQ(table.GetArmorTypeDamage(0, 2), -1.0f);
    EXPECT_EQ(table.GetArmorTypeDamage(1, 5), -1.0f);
}

TEST(ArmorTypeConfig, SecondRowForOneAttackTypeStopsTheLoad) {
    ArmorTypeConfig table;
    EXPECT_THROW(table.Load(std::string(Header) + "1\t1\t1\t1\t1\n1\t2\t2\t2\t2\n2\t3\t3\t3\t3\n"),
                 ConfigLoadError);
    // Rows are stored as they are read: the first stays after the throw, and the row for attack
    // type 2 is never reached.
    EXPECT_EQ(table.GetArmorTypeDamage(1, 1), 1.0f);
    EXPECT_EQ(table.GetArmorTypeDamage(2, 1), -1.0f);
}

} // namespace
