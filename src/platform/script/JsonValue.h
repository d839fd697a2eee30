#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A JSON value for the state lines that scenario scripts print: null, true/false, a number, a
// string, an array or an object whose members keep the order they were added in. Dump writes
// it on one line.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : mKind(Kind::Bool), mBool(b) {}
    JsonValue(int v) : mKind(Kind::Number), mText(std::to_string(v)) {}
    JsonValue(unsigned v) : mKind(Kind::Number), mText(std::to_string(v)) {}
    JsonValue(long v) : mKind(Kind::Number), mText(std::to_string(v)) {}
    JsonValue(long long v) : mKind(Kind::Number), mText(std::to_string(v)) {}
    JsonValue(unsigned long v) : mKind(Kind::Number), mText(std::to_string(v)) {}
    JsonValue(unsigned long long v) : mKind(Kind::Number), mText(std::to_string(v)) {}
    // Floats print in their shortest form ("0.1", not "0.10000000149"); not-a-number and the
    // infinities, which JSON lacks, print as null.
    JsonValue(float v);
    JsonValue(double v);
    JsonValue(const char* s) : mKind(Kind::String), mText(s ? s : "") {}
    JsonValue(std::string s) : mKind(Kind::String), mText(std::move(s)) {}
    JsonValue(std::string_view s) : mKind(Kind::String), mText(s) {}

    static JsonValue Array(std::vector<JsonValue> items = {});
    static JsonValue Object(std::vector<std::pair<std::string, JsonValue>> members = {});

    Kind GetKind() const { return mKind; }
    // The value of a bool, a number or a string (false, 0 and empty for other kinds).
    bool GetBool() const { return mBool; }
    double GetNumber() const;
    const std::string& GetString() const { return mKind == Kind::String ? mText : Empty(); }
    // Arrays: appends. Objects: sets a member (replacing one of the same name in place).
    JsonValue& Push(JsonValue item);
    JsonValue& Set(std::string name, JsonValue value);
    // The member of that name, or none.
    const JsonValue* Find(std::string_view name) const;
    const std::vector<JsonValue>& Items() const { return mItems; }
    const std::vector<std::pair<std::string, JsonValue>>& Members() const { return mMembers; }

    std::string Dump() const;
    // A JSON string literal of UTF-8 text, quotes included; control characters are escaped.
    static std::string Quote(std::string_view text);

private:
    static const std::string& Empty();
    void DumpTo(std::string& out) const;

    Kind mKind = Kind::Null;
    bool mBool = false;
    std::string mText; // a number's text, or the string
    std::vector<JsonValue> mItems;
    std::vector<std::pair<std::string, JsonValue>> mMembers;
};

} // namespace platform
