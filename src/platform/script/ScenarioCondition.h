#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/JsonValue.h"

namespace platform {

// The test of an "expect" or "until" step: PATH OP VALUE against a state line.
//
// PATH is dotted into the state line's JSON: "scene", "profile.exp", "panels.UIPanelLoading";
// a part that is a whole number indexes an array ("battle.units.3.blood"), and names a member of
// an object as usual. "objects.<object path>.<field>" reads an object the way "state PATH"
// shows it ("objects.UIRoot/Ok.button"). A path that names nothing reads as null.
//
// OP is ==, !=, <, <=, >, >=. VALUE is a number, a text ("Login" in double quotes, or a bare
// word that is not a number), or null, true, false (these three only with == and !=). Numbers
// compare as numbers and texts as texts (byte order); a number never equals a text, and an
// order between different kinds (or with null) is false.
class ScenarioCondition {
public:
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

    // Reads the three words; quoted: VALUE was written in double quotes, so it is text even
    // when it reads as a number or as null. None, with the reason in error, for a mistake.
    static std::optional<ScenarioCondition> Parse(std::string_view path, std::string_view op,
                                                  std::string_view value, bool quoted,
                                                  std::string& error);

    bool Holds(const JsonValue& state) const;
    // The value the path names in the state; null when it names nothing.
    JsonValue Read(const JsonValue& state) const;
    // The object path after "objects.", which the state must describe; empty for other paths.
    const std::string& ObjectPath() const { return mObjectPath; }
    const std::string& Path() const { return mPath; }

    // The two values compared under op, as Holds does.
    static bool Compare(const JsonValue& actual, Op op, const JsonValue& expected);

private:
    std::string mPath;
    std::vector<std::string> mParts;
    std::string mObjectPath;
    Op mOp = Op::Equal;
    JsonValue mValue;
};

} // namespace platform
