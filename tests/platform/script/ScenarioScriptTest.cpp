/*
 * Parses short scenario scripts and checks what becomes of wheel, clock, key, expect and until
 * lines, both well-formed and wrong. Good lines go through One, which makes a whole script of a
 * single line and hands back its step. Wrong lines go straight to ScenarioScript::Parse behind a
 * good first line, so that the message has to count lines to get its place right. Each message is
 * checked in two halves, the place at its start and the reason somewhere in it.
 */
#include <gtest/gtest.h>

#include "platform/script/ScenarioScript.h"

using namespace platform;

namespace {

// Gives nothing when the parse fails and leaves the reason in error, which the callers print. The
// name "t" stands for the script's file in messages.
std::optional<ScenarioStep> One(const std::string& line, std::string& error) {
    auto script = ScenarioScript::Parse(line + "\n", "t", error);
    if (!script) {
        return std::nullopt;
    }
    EXPECT_EQ(script->Steps().size(), 1u) << line;
    // The count above is an EXPECT, which does not stop the function, so a script without steps
    // still reaches this line and must not be indexed.
    return script->Steps().empty() ? std::nullopt : std::optional(script->Steps()[0]);
}

} // namespace

TEST(ScenarioScript, ReadsTheWheelClockKeyExpectAndUntilSteps) {
    std::string error;
    auto wheel = One("wheel 640 360 -2", error);
    ASSERT_TRUE(wheel) << error;
    EXPECT_EQ(wheel->kind, ScenarioStepKind::Wheel);
    EXPECT_EQ(wheel->clicks, -2);
    EXPECT_EQ(wheel->numbers[0], 640.0f);

    struct ClockCase {
        const char* line;
        int64_t seconds;
        const char* at; // or null
    };
    const ClockCase clocks[] = {
        {"clock +90", 90, nullptr},
        {"clock -3600", -3600, nullptr},
        {"clock \"2026-03-01 08:00:00\"", 0, "2026-03-01 08:00:00"},
    };
    for (const ClockCase& c : clocks) {
        auto step = One(c.line, error);
        ASSERT_TRUE(step) << error;
        EXPECT_EQ(step->kind, ScenarioStepKind::Clock);
        EXPECT_EQ(step->clockSeconds, c.seconds) << c.line;
        // A step without a set time and a case without one both turn into an empty text, so one
        // comparison serves both forms: "clock +90" must leave clockAt unset.
        EXPECT_EQ(step->clockAt ? step->clockAt->ToText() : "", c.at ? c.at : "") << c.line;
    }

    // The names come from the parser's own list, so a key added there is tried here as well.
    for (const std::string& key : ScenarioScript::KeyNames()) {
        EXPECT_TRUE(One("key " + key, error)) << error;
    }

    auto expect = One("expect profile.exp >= 100", error);
    ASSERT_TRUE(expect) << error;
    EXPECT_EQ(expect->kind, ScenarioStepKind::Expect);
    EXPECT_EQ(expect->condition->Path(), "profile.exp");

    auto until = One("until scene == \"Menu Scene\"", error);
    ASSERT_TRUE(until) << error;
    EXPECT_EQ(until->seconds, ScenarioScript::DefaultUntilSeconds);
    EXPECT_TRUE(until->condition->Holds(JsonValue::Object({{"scene", "Menu Scene"}})));
    // The first number belongs to the comparison and the second is the time-out: time >= 2, given
    // up after 5.5 seconds.
    until = One("until time >= 2 5.5", error);
    ASSERT_TRUE(until) << error;
    EXPECT_EQ(until->seconds, 5.5f);
}

TEST(ScenarioScript, MistakesInTheNewStepsNameTheLineAndTheReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"wheel 1 2 0", "the clicks must be a whole number other than 0"},
        {"wheel 1 2 1.5", "the clicks must be a whole number other than 0"},
        {"wheel 1 2", "expected wheel X Y CLICKS"},
        {"wheel 1 2 up", "\"up\" is not a number"},
        {"key Enter", "unknown key \"Enter\"; the keys are Escape, 1..8, F11"},
        {"key 9", "unknown key \"9\""},
        {"key", "expected key NAME"},
        {"clock 90", "expected clock +SECONDS"},
        {"clock +1.5", "expected clock +SECONDS"},
        {"clock \"2026-02-30 08:00:00\"", "expected clock +SECONDS"},
        {"clock +1 +2", "expected clock +SECONDS"},
        {"expect scene", "expected expect PATH OP VALUE"},
        {"expect scene == a b", "expected expect PATH OP VALUE"},
        {"expect scene =~ x", "unknown comparison \"=~\""},
        {"expect a..b == 1", "the path \"a..b\" has an empty part"},
        {"expect scene < null", "< compares numbers or texts, not null"},
        {"until scene == x 0", "the time-out must be above 0 seconds"},
        {"until scene == x soon", "\"soon\" is not a number"},
        {"until scene == x 1 2", "expected until PATH OP VALUE [SECONDS]"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ScenarioScript::Parse(std::string("frames 1\n") + c.line + "\n", "t", error))
            << c.line;
        EXPECT_EQ(error.rfind(std::string("Script t line 2 (") + c.line + "): ", 0), 0u) << error;
        // A part of the reason is enough, which lets the table leave out the tail of long
        // messages, such as the list of keys after unknown key "9".
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
