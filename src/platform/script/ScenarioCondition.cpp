/*
 * Turns the three words of a comparison into a condition and tests it against a JSON state. Parse
 * does the work that can fail: it splits the path at its dots, looks up the operator and decides
 * the kind of the value, so a mistake is reported before the condition is ever tested. Holds then
 * walks the stored parts through a state with Read and passes what it finds to Compare. Nothing is
 * cached between calls, so one condition can be tested against a new state each time.
 */
#include "platform/script/ScenarioCondition.h"
#include "platform/text/FloatChars.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

bool ParseOp(std::string_view text, ScenarioCondition::Op& op) {
    using Op = ScenarioCondition::Op;
    static const std::pair<std::string_view, Op> ops[] = {
        {"==", Op::Equal},     {"!=", Op::NotEqual}, {"<", Op::Less},
        {"<=", Op::LessEqual}, {">", Op::Greater},   {">=", Op::GreaterEqual},
    };
    for (const auto& [name, value] : ops) {
        if (text == name) {
            op = value;
            return true;
        }
    }
    return false;
}

// The whole text must be a finite number. "12abc" stops short of the end and yields none, as do
// infinities and not-a-number, and Parse then keeps the word as text.
std::optional<double> ParseNumber(std::string_view s) {
    double v = 0.0;
    const char* end = s.data() + s.size();
    auto [p, ec] = FloatFromChars(s.data(), end, v);
    if (ec != std::errc() || p != end || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// The unsigned parse takes no sign, so "-1" is no index, and a number too large for size_t is
// refused through ec. Leading zeros pass: "03" is index 3.
std::optional<size_t> ParseIndex(std::string_view s) {
    size_t v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || ec != std::errc() || p != end) {
        return std::nullopt;
    }
    return v;
}

template <class T> bool Ordered(const T& a, ScenarioCondition::Op op, const T& b) {
    using Op = ScenarioCondition::Op;
    switch (op) {
    case Op::Equal:
        return a == b;
    case Op::NotEqual:
        return a != b;
    case Op::Less:
        return a < b;
    case Op::LessEqual:
        return a <= b;
    case Op::Greater:
        return a > b;
    case Op::GreaterEqual:
        return a >= b;
    }
    return false;
}

} // namespace

std::optional<ScenarioCondition> ScenarioCondition::Parse(std::string_view path,
                                                          std::string_view op,
                                                          std::string_view value, bool quoted,
                                                          std::string& error) {
    ScenarioCondition c;
    c.mPath = std::string(path);
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        // On the last part dot is npos, which makes the count huge; substr cuts it at the end of
        // the path.
        std::string_view part = path.substr(start, dot - start);
        // Catches an empty path as well as "a..b", ".a" and "a.".
        if (part.empty()) {
            error = "the path \"" + c.mPath + "\" has an empty part";
            return std::nullopt;
        }
        c.mParts.emplace_back(part);
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    // "objects.UIRoot/Ok.button" splits into three parts and gives the object path "UIRoot/Ok".
    // Since dots separate parts, an object name that contains one cannot be reached this way.
    if (c.mParts.size() >= 2 && c.mParts[0] == "objects") {
        c.mObjectPath = c.mParts[1];
    }
    if (!ParseOp(op, c.mOp)) {
        error = "unknown comparison \"" + std::string(op) + "\"; expected ==, !=, <, <=, >, >=";
        return std::nullopt;
    }
    // Tested first, so that a quoted "12" or "null" stays text.
    if (quoted) {
        c.mValue = JsonValue(value);
    } else if (value == "null") {
        c.mValue = JsonValue();
    } else if (value == "true" || value == "false") {
        c.mValue = JsonValue(value == "true");
    } else if (auto n = ParseNumber(value)) {
        c.mValue = JsonValue(*n);
    } else {
        c.mValue = JsonValue(value);
    }
    JsonValue::Kind kind = c.mValue.GetKind();
    // An ordering against null, true or false is refused here, where the script can still be told
    // why; Compare would just answer false.
    if (c.mOp != Op::Equal && c.mOp != Op::NotEqual && kind != JsonValue::Kind::Number &&
        kind != JsonValue::Kind::String) {
        error = std::string(op) + " compares numbers or texts, not " + std::string(value);
        return std::nullopt;
    }
    return c;
}

JsonValue ScenarioCondition::Read(const JsonValue& state) const {
    const JsonValue* at = &state;
    for (const std::string& part : mParts) {
        const JsonValue* next = nullptr;
        if (at->GetKind() == JsonValue::Kind::Object) {
            next = at->Find(part);
        } else if (at->GetKind() == JsonValue::Kind::Array) {
            if (auto i = ParseIndex(part); i && *i < at->Items().size()) {
                next = &at->Items()[*i];
            }
        }
        if (!next) {
            // A missing member and a member that is null read alike, so "== null" holds for both.
            return JsonValue();
        }
        at = next;
    }
    return *at;
}

bool ScenarioCondition::Holds(const JsonValue& state) const {
    return Compare(Read(state), mOp, mValue);
}

bool ScenarioCondition::Compare(const JsonValue& actual, Op op, const JsonValue& expected) {
    using Kind = JsonValue::Kind;
    bool sameKind = actual.GetKind() == expected.GetKind();
    if (sameKind && actual.GetKind() == Kind::Number) {
        return Ordered(actual.GetNumber(), op, expected.GetNumber());
    }
    if (sameKind && actual.GetKind() == Kind::String) {
        return Ordered(actual.GetString(), op, expected.GetString());
    }
    bool equal = false;
    if (sameKind && actual.GetKind() == Kind::Null) {
        equal = true;
    } else if (sameKind && actual.GetKind() == Kind::Bool) {
        equal = actual.GetBool() == expected.GetBool();
    }
    // Arrays and objects equal nothing that a script can write.
    switch (op) {
    case Op::Equal:
        return equal;
    // Different kinds count as unequal, so the number 3 != the text "3" holds, and so does an
    // array or object != null, which makes that a test for presence.
    case Op::NotEqual:
        return !equal;
    default:
        return false;
    }
}

} // namespace platform
