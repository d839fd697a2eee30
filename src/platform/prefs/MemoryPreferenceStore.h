#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/PreferenceStore.h"

namespace platform {

// A preference store held in memory only: for unit tests, and as the read cache of the SQLite
// store. Same semantics as the stored kind; its writes never fail.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<std::string, std::int32_t, float>;

    bool HasKey(std::string_view key) const override;
    PreferenceKind Kind(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view def = {}) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const override;
    float GetFloat(std::string_view key, float def = 0.0f) const override;

    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, std::int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

    // Stores a value of any kind (the SQLite store fills its cache this way).
    void Put(std::string_view key, Value value);
    size_t Size() const { return mValues.size(); }

private:
    template <class T> const T* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> mValues;
};

} // namespace platform
