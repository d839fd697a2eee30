/*
 * Checks conditions built from a dotted path, a comparison and a value, all given as text, against
 * a JSON state made by hand, so no engine is needed. Parse either yields a condition or yields
 * nothing and puts the reason in the error text; it never sees the state. Holds then looks up the
 * path in a state and compares, and Read gives the value found there for use in messages.
 */
#include <gtest/gtest.h>

#include "platform/script/ScenarioCondition.h"

using namespace platform;

namespace {

// Holds one value of each kind the comparisons tell apart, including 0 beside true and the text
// "5" beside real numbers. Paths split at dots, so "UIRoot/Ok" is a single key. Array parts count
// from zero: units.1.blood is 0, while units.2, units.x and units.-1 read as null, as does a step
// into a text such as scene.length.
JsonValue SampleState() {
    return JsonValue::Object({
        {"scene", "Login"},
        {"time", 2.5},
        {"timeScale", 0},
        {"profile", JsonValue::Object({{"exp", 120}, {"stage", nullptr}, {"music", true}})},
        {"panels", JsonValue::Object({{"UIPanelLoading", "shown"}})},
        {"units",
         JsonValue::Array({JsonValue::Object({{"blood", 40}}), JsonValue::Object({{"blood", 0}})})},
        {"objects", JsonValue::Object({{"UIRoot/Ok", JsonValue::Object({{"button", "pressed"}})}})},
        {"text5", "5"},
    });
}

} // namespace

TEST(ScenarioCondition, ComparesNumbersTextsAndTheThreeWordsAtDottedPaths) {
    struct Case {
        const char* path;
        const char* op;
        const char* value;
        // A quoted value is always a text. Unquoted, null, true and false are the special words,
        // 120 is a number and Login is still a text.
        bool quoted;
        bool holds;
    };
    // Values of different kinds are unequal, so != holds between them and an ordering does not:
    // profile.exp > "1" is false although 120 is the larger number. A missing path equals null,
    // and both < 0 and > 0 fail on it. Numbers compare by value, so 120.0 equals 120. Texts
    // compare by character and case: "Login" < "M" holds, "login" is not "Login".
    const Case cases[] = {
        {"scene", "==", "Login", false, true},
        {"scene", "==", "Login", true, true},
        {"scene", "!=", "MenuScene", true, true},
        {"scene", "<", "M", true, true},
        {"scene", ">=", "Login", true, true},
        {"scene", ">", "Login", true, false},
        {"scene", "==", "login", true, false},
        {"scene", "==", "null", true, false},
        {"profile.exp", ">=", "100", false, true},
        {"profile.exp", "<", "100", false, false},
        {"profile.exp", "==", "120", false, true},
        {"profile.exp", "==", "120.0", false, true},
        {"profile.exp", ">", "-1", false, true},
        {"profile.exp", "<=", "119.99", false, false},
        {"profile.exp", "==", "120", true, false}, // a number never equals a text
        {"profile.exp", "!=", "120", true, true},
        {"profile.exp", ">", "1", true, false},
        {"text5", "==", "5", false, false},
        {"text5", "==", "5", true, true},
        {"profile.stage", "==", "null", false, true},
        {"profile.stage", "!=", "null", false, false},
        {"profile.stage", "==", "null", true, false},
        {"profile.missing", "==", "null", false, true},
        {"profile.missing", "!=", "null", false, false},
        {"profile.missing", ">", "0", false, false},
        {"profile.missing", "<", "0", false, false},
        {"profile.missing", "<", "a", true, false},
        {"nothing.at.all", "==", "null", false, true},
        {"profile.music", "==", "true", false, true},
        {"profile.music", "!=", "false", false, true},
        {"profile.music", "==", "false", false, false},
        {"profile.music", "==", "1", false, false},
        {"profile.music", "==", "true", true, false},
        {"time", ">", "2.4", false, true},
        {"time", "==", "2.5", false, true},
        {"timeScale", "==", "0", false, true},
        {"timeScale", "==", "false", false, false},
        {"units.1.blood", "==", "0", false, true},
        {"units.0.blood", ">", "39.5", false, true},
        {"units.2.blood", "==", "null", false, true},
        {"units.x", "==", "null", false, true},
        {"units.-1", "==", "null", false, true},
        {"units", "==", "null", false, false},
        {"units", "!=", "null", false, true},
        {"profile", "==", "null", false, false},
        {"panels.UIPanelLoading", "==", "shown", false, true},
        {"objects.UIRoot/Ok.button", "==", "pressed", false, true},
        {"scene.length", "==", "null", false, true},
    };
    const JsonValue state = SampleState();
    for (const Case& c : cases) {
        std::string error;
        auto condition = ScenarioCondition::Parse(c.path, c.op, c.value, c.quoted, error);
        // Stops the test at a row that does not parse, since the condition is dereferenced next. A
        // wrong result below only fails its own row and the loop goes on.
        ASSERT_TRUE(condition) << c.path << " " << c.op << " " << c.value << ": " << error;
        EXPECT_EQ(condition->Holds(state), c.holds)
            << c.path << " " << c.op << " " << (c.quoted ? "\"" : "") << c.value
            << (c.quoted ? "\"" : "") << " reads " << condition->Read(state).Dump();
    }
}

TEST(ScenarioCondition, MistakesAreRefusedWithTheReason) {
    struct Case {
        const char* path;
        const char* op;
        const char* value;
        // A fragment looked for inside the error, so the text around it may differ.
        const char* reason;
    };
    // "a..b" splits into "a", an empty part and "b". The words null and true are fine with == but
    // have no order, so < and >= on them are refused while parsing, before a state is read.
    const Case cases[] = {
        {"a..b", "==", "1", "has an empty part"},
        {".a", "==", "1", "has an empty part"},
        {"a.", "==", "1", "has an empty part"},
        {"scene", "=", "Login", "unknown comparison \"=\""},
        {"scene", "=>", "Login", "unknown comparison \"=>\""},
        {"scene", "<", "null", "< compares numbers or texts, not null"},
        {"scene", ">=", "true", ">= compares numbers or texts, not true"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a reason left by an earlier row cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(ScenarioCondition::Parse(c.path, c.op, c.value, false, error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The object's path is what stands between "objects." and the next dot, here "UIRoot/Ok" without
// the field "button".
TEST(ScenarioCondition, ObjectPathsNameTheObjectTheStateMustDescribe) {
    std::string error;
    EXPECT_EQ(
        ScenarioCondition::Parse("objects.UIRoot/Ok.button", "==", "x", false, error)->ObjectPath(),
        "UIRoot/Ok");
    // With no field after the name, the whole rest is the path.
    EXPECT_EQ(ScenarioCondition::Parse("objects.Castle", "!=", "null", false, error)->ObjectPath(),
              "Castle");
    // A path that does not begin with "objects" gives an empty text, not an error.
    EXPECT_EQ(ScenarioCondition::Parse("profile.exp", "==", "1", false, error)->ObjectPath(), "");
}
