#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// The settings of one component in a template or scene: the attributes of its element. Getters
// fall back to the given default when the attribute is absent; a present but unreadable value
// is logged with its source (file and element) and also falls back.
class Settings {
public:
    Settings() = default;
    Settings(std::string source, std::vector<std::pair<std::string, std::string>> values)
        : mSource(std::move(source)), mValues(std::move(values)) {}

    bool Has(std::string_view name) const;
    std::optional<std::string> Find(std::string_view name) const;
    std::string GetString(std::string_view name, std::string_view def = {}) const;
    int GetInt(std::string_view name, int def = 0) const;
    float GetFloat(std::string_view name, float def = 0.0f) const;
    bool GetBool(std::string_view name, bool def = false) const;
    glm::vec2 GetVec2(std::string_view name, glm::vec2 def = glm::vec2(0.0f)) const;
    glm::vec3 GetVec3(std::string_view name, glm::vec3 def = glm::vec3(0.0f)) const;
    glm::vec4 GetVec4(std::string_view name, glm::vec4 def = glm::vec4(1.0f)) const;
    const std::string& Source() const { return mSource; }
    const std::vector<std::pair<std::string, std::string>>& Values() const { return mValues; }

    // Parsing helpers shared with the template loader. Numbers are finite: "nan" and "inf"
    // are unreadable.
    static std::optional<std::vector<float>> ParseFloats(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);

private:
    void Bad(std::string_view name, std::string_view value, std::string_view expected) const;

    std::string mSource;
    std::vector<std::pair<std::string, std::string>> mValues;
};

} // namespace platform
