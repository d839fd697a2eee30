/*
 * Checks how Settings turns text into numbers, vectors and flags. One wraps a single name and
 * value together with a source label, and a getter then reads it back. Text that cannot be used
 * must give the caller's default and log an error that names the source and the setting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/Settings.h"

using namespace platform;

namespace {

Settings One(std::string name, std::string value) {
    return Settings("Monster/Footman <SpriteRenderer>", {{std::move(name), std::move(value)}});
}

} // namespace

TEST(Settings, UnreadableNumbersFallBackToTheDefaultWithALineNamingTheSource) {
    struct Case {
        const char* value;
    };
    // Each is a number from_chars would read, or a near miss, but no setting can mean it.
    const Case cases[] = {{"nan"},  {"-nan"}, {"inf"}, {"-infinity"}, {"1e39"},
                          {"1.5x"}, {""},     {"1 2"}, {"0x10"}};
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FLOAT_EQ(One("volume", c.value).GetFloat("volume", 0.25f), 0.25f) << c.value;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.value;
        EXPECT_TRUE(log.Contains("Monster/Footman <SpriteRenderer>")) << c.value;
        EXPECT_TRUE(log.Contains("volume")) << c.value;
    }
}

TEST(Settings, VectorsWithANonFiniteComponentFallBackWhole) {
    // Each text is read both as three and as four numbers. The last one has three good numbers,
    // yet must fail as a vec3 too because of what follows them.
    const char* values[] = {"1 nan 0", "inf 1 1", "0 0 -inf", "1 1 1 nan"};
    for (const char* v : values) {
        LogCapture log;
        glm::vec3 p = One("position", v).GetVec3("position", glm::vec3(7.0f));
        EXPECT_EQ(p, glm::vec3(7.0f)) << v;
        glm::vec4 c = One("color", v).GetVec4("color", glm::vec4(0.5f));
        EXPECT_EQ(c, glm::vec4(0.5f)) << v;
        // One error for the vec3 read and one for the vec4 read.
        EXPECT_EQ(log.Count(LogLevel::Error), 2u) << v;
    }
}

TEST(Settings, ReadableValuesAreRead) {
    LogCapture log;
    EXPECT_FLOAT_EQ(One("v", "-2.5").GetFloat("v"), -2.5f);
    // Commas and spaces both separate components, also when mixed.
    EXPECT_EQ(One("v", "1,2, 3").GetVec3("v"), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(One("v", "-3").GetInt("v"), -3);
    EXPECT_TRUE(One("v", "True").GetBool("v"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
