/*
 * Parses scenario scripts from text and checks the steps they yield and the messages for wrong
 * lines, then checks how JSON values are written out. One long script covers the good steps with
 * their arguments, defaults and line numbers. A table of wrong lines, each set between two good
 * ones, covers the mistakes. The JSON tests stand apart and compare the dumped text letter for
 * letter.
 */
#include <gtest/gtest.h>

#include "platform/script/JsonValue.h"
#include "platform/script/ScenarioScript.h"

using namespace platform;

TEST(ScenarioScript, ReadsEveryStepWithItsArguments) {
    std::string error;
    auto script = ScenarioScript::Parse(R"(# a comment line

wait 1.5
frames 3
tap "UIRoot/Shop Button"
press UIRoot/Button
release
touch 100 200
drag 1 2 3 4
pinch 640 360 100 300 5
key Escape
screenshot shots/a.JPG
state UIRoot/A UIRoot/B
quit 3
)",
                                        "t.script", error);
    ASSERT_TRUE(script) << error;
    const auto& s = script->Steps();
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s[0].kind, ScenarioStepKind::Wait);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_FLOAT_EQ(s[0].numbers[0], 1.5f);
    EXPECT_EQ(s[1].frames, 3);
    EXPECT_EQ(s[2].kind, ScenarioStepKind::Tap);
    // The quotes keep the space inside one word and are themselves dropped.
    EXPECT_EQ(s[2].words, std::vector<std::string>{"UIRoot/Shop Button"});
    EXPECT_EQ(s[3].kind, ScenarioStepKind::Press);
    EXPECT_EQ(s[4].kind, ScenarioStepKind::Release);
    EXPECT_EQ(s[5].numbers, (std::vector<float>{100, 200}));
    EXPECT_EQ(s[6].frames, 10) << "a drag lasts ten frames unless told";
    // The fifth number of a pinch is its length in frames; the four before it are the point and
    // the two distances.
    EXPECT_EQ(s[7].frames, 5);
    EXPECT_EQ(s[8].words[0], "Escape");
    // The extension is accepted in capitals, and the path keeps its spelling.
    EXPECT_EQ(s[9].words[0], "shots/a.JPG");
    EXPECT_EQ(s[10].words, (std::vector<std::string>{"UIRoot/A", "UIRoot/B"}));
    EXPECT_EQ(s[11].kind, ScenarioStepKind::Quit);
    EXPECT_EQ(script->Where(s[11]), "Script t.script line 14 (quit 3)");
}

TEST(ScenarioScript, AMistakeNamesTheLineTheStepAndTheReason) {
    struct Case {
        std::string line;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"tapp UIRoot/Button", "unknown step \"tapp\""},
        {"wait", "expected wait SECONDS"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait -1", "must not be negative"},
        {"frames 2.5", "whole number"},
        {"tap", "expected tap PATH"},
        {"tap A B", "expected tap PATH"},
        {"release now", "expected release"},
        {"touch 1", "expected touch X Y"},
        {"drag 1 2 3 4 0", "1 or more"},
        {"pinch 1 2 0 5", "above 0"},
        {"screenshot shot.bmp", ".png or .jpg"},
        {"quit 300", "0 to 255"},
        {"tap \"UIRoot/Open", "quote is not closed"},
        {"wait nan", "is not a number"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto script = ScenarioScript::Parse("frames 1\n  " + c.line + "\nquit\n", "s", error);
        EXPECT_FALSE(script) << c.line;
        EXPECT_NE(error.find("Script s line 2 (" + c.line + "): "), std::string::npos)
            << c.line << " -> " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
    }
}

TEST(ScenarioScript, MissingFileIsReported) {
    std::string error;
    EXPECT_FALSE(ScenarioScript::Load("/nonexistent/x.script", error));
    // The message has to carry the path, since no line number can help when nothing was read.
    EXPECT_NE(error.find("/nonexistent/x.script"), std::string::npos);
}

TEST(JsonValue, DumpsOneLineWithEscapesAndShortNumbers) {
    struct Case {
        JsonValue value;
        std::string json;
    };
    // Numbers take their shortest form: 0.1f is written as 0.1 and not as the longer value it has
    // as a double. JSON has no NaN, so that becomes null. Quotes, backslashes and control
    // characters are escaped, while other UTF-8 text goes through as it is.
    const std::vector<Case> cases{
        {JsonValue(), "null"},
        {JsonValue(true), "true"},
        {JsonValue(-42), "-42"},
        {JsonValue(0.1f), "0.1"},
        {JsonValue(2.5), "2.5"},
        {JsonValue(std::nanf("")), "null"},
        {JsonValue("a\"b\\c\n\x01"), R"("a\"b\\c\n\u0001")"},
        {JsonValue("城堡"), "\"城堡\""},
        {JsonValue::Array({1, "x", nullptr}), R"([1,"x",null])"},
        {JsonValue::Object({{"scene", "Login"}, {"n", JsonValue::Array()}}),
         R"({"scene":"Login","n":[]})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.Dump(), c.json);
    }
}

TEST(JsonValue, SettingAMemberAgainReplacesItInPlace) {
    JsonValue o = JsonValue::Object();
    // Set returns the object, which allows the chain. The second "a" changes the value to 3 but
    // keeps its place ahead of "b", so the order of the dump stays stable.
    o.Set("a", 1).Set("b", 2).Set("a", 3);
    EXPECT_EQ(o.Dump(), R"({"a":3,"b":2})");
    ASSERT_NE(o.Find("b"), nullptr);
    EXPECT_EQ(o.Find("c"), nullptr);
}
