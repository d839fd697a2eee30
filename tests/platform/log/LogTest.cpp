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
    EXPECT_EQ(outer.Lines().size(), 3u);
    EXPECT_TRUE(outer.Contains("aft"));
}
