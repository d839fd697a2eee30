/*
 * Builds JSON values in memory and writes them out as compact text. A number is held as the text
 * it will be printed as, converted once on construction and parsed back by GetNumber when asked
 * for. Arrays and objects grow through Push and Set, which do nothing on a value of another kind,
 * and Dump walks the finished tree recursively into a single string.
 */
#include "platform/script/JsonValue.h"
#include "platform/text/FloatChars.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// A template so that a float is formatted as a float and not widened to double first. Falls back
// to "0" if the conversion reports an error, which keeps mText a valid JSON number.
template <class F> std::string Shortest(F v) {
    char buf[64];
    auto [end, ec] = FloatToChars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

} // namespace

JsonValue::JsonValue(float v) {
    // JSON has no spelling for NaN or infinity, so these never become a Number.
    if (std::isfinite(v)) {
        mKind = Kind::Number;
        mText = Shortest(v);
    }
}

JsonValue::JsonValue(double v) {
    if (std::isfinite(v)) {
        mKind = Kind::Number;
        mText = Shortest(v);
    }
}

double JsonValue::GetNumber() const {
    // The result for values of any other kind; strings holding digits are not converted.
    double v = 0.0;
    if (mKind == Kind::Number) {
        FloatFromChars(mText.data(), mText.data() + mText.size(), v);
    }
    return v;
}

const std::string& JsonValue::Empty() {
    static const std::string empty;
    return empty;
}

JsonValue JsonValue::Array(std::vector<JsonValue> items) {
    JsonValue v;
    v.mKind = Kind::Array;
    v.mItems = std::move(items);
    return v;
}

JsonValue JsonValue::Object(std::vector<std::pair<std::string, JsonValue>> members) {
    JsonValue v;
    v.mKind = Kind::Object;
    // Going through Set keeps names unique: a=1, b=2, a=3 becomes a=3, b=2.
    for (auto& [name, value] : members) {
        v.Set(std::move(name), std::move(value));
    }
    return v;
}

JsonValue& JsonValue::Push(JsonValue item) {
    if (mKind == Kind::Array) {
        mItems.push_back(std::move(item));
    }
    return *this;
}

JsonValue& JsonValue::Set(std::string name, JsonValue value) {
    if (mKind != Kind::Object) {
        return *this;
    }
    // Replacing in place keeps the member's original position, so output order is the order of
    // first insertion. The search is linear, and filling an object with n names takes on the order
    // of n squared comparisons.
    for (auto& m : mMembers) {
        if (m.first == name) {
            m.second = std::move(value);
            return *this;
        }
    }
    mMembers.emplace_back(std::move(name), std::move(value));
    return *this;
}

// The pointer goes into mMembers, so do not hold it across a Set that adds a member.
const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const auto& m : mMembers) {
        if (m.first == name) {
            return &m.second;
        }
    }
    return nullptr;
}

std::string JsonValue::Quote(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        // Unsigned, so bytes of 0x80 and above do not turn negative and pass for control
        // characters; UTF-8 text goes through unchanged.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

// Appends to the caller's string so that nested values share one buffer. An object whose member a
// is an array of true and null gives {"a":[true,null]}, with no spaces.
void JsonValue::DumpTo(std::string& out) const {
    switch (mKind) {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Bool:
        out += mBool ? "true" : "false";
        break;
    case Kind::Number:
        out += mText;
        break;
    case Kind::String:
        out += Quote(mText);
        break;
    case Kind::Array:
        out += '[';
        for (size_t i = 0; i < mItems.size(); ++i) {
            if (i) {
                out += ',';
            }
            mItems[i].DumpTo(out);
        }
        out += ']';
        break;
    case Kind::Object:
        out += '{';
        for (size_t i = 0; i < mMembers.size(); ++i) {
            if (i) {
                out += ',';
            }
            out += Quote(mMembers[i].first);
            out += ':';
            mMembers[i].second.DumpTo(out);
        }
        out += '}';
        break;
    }
}

std::string JsonValue::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

} // namespace platform
