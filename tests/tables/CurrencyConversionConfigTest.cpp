/*
 * Loads three rows, two of them with key 1: the first value, 100, stays, the later 7 is logged as
 * an error, and an unknown key gives -1.
 */
#include "tables/CurrencyConversionConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

TEST(CurrencyConversionConfig, ValueByKeyFirstWinsAbsentIsMinusOne) {
    CurrencyConversionConfig table;
    platform::LogCapture log;
    table.Load("key\tvalue\n1\t100\n2\t250\n1\t7\n");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "------CurrencyConversionConfig Error :1"));
    EXPECT_EQ(table.GetValue(1), 100);
    EXPECT_EQ(table.GetValue(2), 250);
    EXPECT_EQ(table.GetValue(3), -1);
}

} // namespace
