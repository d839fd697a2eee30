/*
 * Answers typed reads over pairs of name and text. The getters look the text up with Find and
 * return the caller's default when the name is absent. Text that does not parse as the wanted type
 * gives the default too, but Bad logs it with its source, on each such read, because no parsed
 * result is kept.
 */
#include "platform/object/Settings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/log/Log.h"
#include "platform/text/FloatChars.h"

namespace platform {

bool Settings::Has(std::string_view name) const {
    return Find(name).has_value();
}

std::optional<std::string> Settings::Find(std::string_view name) const {
    for (const auto& [k, v] : mValues) {
        if (k == name) {
            return v;
        }
    }
    return std::nullopt;
}

// A setting that is present but empty is returned empty; the default stands in only for a missing
// name.
std::string Settings::GetString(std::string_view name, std::string_view def) const {
    auto v = Find(name);
    return v ? *v : std::string(def);
}

void Settings::Bad(std::string_view name, std::string_view value, std::string_view expected) const {
    Log::Error(std::string(mSource) + ": setting \"" + std::string(name) + "\" = \"" +
               std::string(value) + "\" is not " + std::string(expected));
}

// Any run of spaces, commas and tabs counts as one separator, so "1, 2" gives two numbers. Empty
// text gives an empty list, not a failure, so callers must check the size. One bad piece rejects
// the whole text.
std::optional<std::vector<float>> Settings::ParseFloats(std::string_view text) {
    std::vector<float> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t')) {
            ++i;
        }
        if (i >= text.size()) {
            break;
        }
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != ',' && text[j] != '\t') {
            ++j;
        }
        float f = 0.0f;
        auto piece = text.substr(i, j - i);
        auto [ptr, ec] = FloatFromChars(piece.data(), piece.data() + piece.size(), f);
        // "nan" and "inf" parse as floats, but no setting means them; they would spread
        // through transforms and sizes.
        if (ec != std::errc() || ptr != piece.data() + piece.size() || !std::isfinite(f)) {
            return std::nullopt;
        }
        out.push_back(f);
        i = j;
    }
    return out;
}

// Matches these exact spellings only; "TRUE" or a value with a space around it gives nothing.
std::optional<bool> Settings::ParseBool(std::string_view text) {
    if (text == "true" || text == "True" || text == "1") {
        return true;
    }
    if (text == "false" || text == "False" || text == "0") {
        return false;
    }
    return std::nullopt;
}

int Settings::GetInt(std::string_view name, int def) const {
    auto v = Find(name);
    if (!v) {
        return def;
    }
    int out = 0;
    auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // Trailing text is refused, so "12.5" gives the default and not 12. Values too large for an
    // int fail through the error code.
    if (ec != std::errc() || ptr != v->data() + v->size()) {
        Bad(name, *v, "an integer");
        return def;
    }
    return out;
}

float Settings::GetFloat(std::string_view name, float def) const {
    auto v = Find(name);
    if (!v) {
        return def;
    }
    auto f = ParseFloats(*v);
    // The list parser tolerates spaces around the number, but "1 2" and empty text fail the size
    // test.
    if (!f || f->size() != 1) {
        Bad(name, *v, "a number");
        return def;
    }
    return (*f)[0];
}

bool Settings::GetBool(std::string_view name, bool def) const {
    auto v = Find(name);
    if (!v) {
        return def;
    }
    auto b = ParseBool(*v);
    if (!b) {
        Bad(name, *v, "true or false");
        return def;
    }
    return *b;
}

glm::vec2 Settings::GetVec2(std::string_view name, glm::vec2 def) const {
    auto v = Find(name);
    if (!v) {
        return def;
    }
    auto f = ParseFloats(*v);
    if (!f || (f->size() != 2 && f->size() != 1)) {
        Bad(name, *v, "two numbers");
        return def;
    }
    // A single number fills both parts: "3" becomes (3, 3).
    return f->size() == 1 ? glm::vec2((*f)[0]) : glm::vec2((*f)[0], (*f)[1]);
}

glm::vec3 Settings::GetVec3(std::string_view name, glm::vec3 def) const {
    auto v = Find(name);
    if (!v) {
        return def;
    }
    auto f = ParseFloats(*v);
    if (!f || f->size() < 2 || f->size() > 3) {
        Bad(name, *v, "three numbers");
        return def;
    }
    // Two numbers leave z at 0, so "1 2" becomes (1, 2, 0). A single number is refused here,
    // unlike in GetVec2.
    return {(*f)[0], (*f)[1], f->size() == 3 ? (*f)[2] : 0.0f};
}

glm::vec4 Settings::GetVec4(std::string_view name, glm::vec4 def) const {
    auto v = Find(name);
    if (!v) {
        return def;
    }
    auto f = ParseFloats(*v);
    if (!f || f->size() < 3 || f->size() > 4) {
        Bad(name, *v, "four numbers");
        return def;
    }
    // With three numbers the fourth part is 1: "0.2 0.4 0.6" becomes (0.2, 0.4, 0.6, 1).
    return {(*f)[0], (*f)[1], (*f)[2], f->size() == 4 ? (*f)[3] : 1.0f};
}

} // namespace platform
