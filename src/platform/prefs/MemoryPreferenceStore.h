#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace platform {

// A preference store held in memory only: for unit tests, and as the read cache of the SQLite
// store. Same semantics as the stored kind; its writes never fail, so its batches always
// commit unless cancelled.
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

    bool BeginBatch() override;
    bool CommitBatch() override;
    void CancelBatch() override;

    // Stores a value of any kind (the SQLite store fills its cache this way).
    void Put(std::string_view key, Value value);
    // Removes a key (as DeleteKey does, for the SQLite store's cache).
    void Erase(std::string_view key);
    size_t Size() const { return mValues.size(); }

private:
    template <class T> const T* Find(std::string_view key) const;
    void RememberForUndo(std::string_view key);

    std::map<std::string, Value, std::less<>> mValues;
    // Inside a batch: each key's value before the change (none: it was absent), oldest first.
    std::vector<std::pair<std::string, std::optional<Value>>> mUndo;
    bool mCancelled = false;
};

} // namespace platform
