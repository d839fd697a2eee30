/*
 * Writes log lines while LogCapture objects are alive and checks what they kept. Captures can
 * overlap: a line reaches those alive at the time whose level admits it, and an inner one does not
 * hide lines from an outer one.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

using platform::Log;
using platform::LogCapture;
using platform::LogLevel;

TEST(Log, CaptureSeesLinesWithTheirLevelsWhileItLives) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Error("global script does not have MDataCenter");
        Log::Info("trace");
        EXPECT_TRUE(inner.Has(LogLevel::Error, "global script does not have MDataCenter"));
        EXPECT_FALSE(inner.Has(LogLevel::Info, "global script does not have MDataCenter"));
        EXPECT_EQ(inner.Count(LogLevel::Info), 1u);
    }
    Log::Warning("after");
    // Two lines from the inner block plus the warning written after it closed.
    EXPECT_EQ(outer.Lines().size(), 3u);
    // Contains accepts part of a line, here "aft" out of "after".
    EXPECT_TRUE(outer.Contains("aft"));
}

TEST(Log, CaptureFromALevelKeepsOnlyThatLevelAndAbove) {
    LogCapture all;
    LogCapture warnings(LogLevel::Warning);
    LogCapture errors(LogLevel::Error);
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    EXPECT_EQ(all.Lines().size(), 3u);
    ASSERT_EQ(warnings.Lines().size(), 2u);
    EXPECT_EQ(warnings.Lines()[0].text, "w");
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_EQ(errors.Lines()[0].text, "e");
}
