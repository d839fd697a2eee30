#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The kind of value a key holds; None for a key that is absent.
enum class PreferenceKind { None, String, Int, Float };

// The key-value preference store that keeps the player's progress across runs: text, 32-bit
// integer and float values under text keys. Each key holds one value of one kind; setting a key
// replaces both its value and its kind. A Get of a key that is absent or holds another kind
// returns the default (no conversion: GetInt of a text "5" is the default). Sets and deletes
// return false when the change could not be stored, and log why; the store is then unchanged.
// Values that only make sense together are written in a batch. Main thread only.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // Reading.
    virtual bool HasKey(std::string_view key) const = 0;
    virtual PreferenceKind Kind(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view def = {}) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const = 0;
    virtual float GetFloat(std::string_view key, float def = 0.0f) const = 0;

    // Writing. Outside a batch each call is stored on its own before it returns.
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool SetInt(std::string_view key, std::int32_t value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    // Deleting an absent key succeeds and changes nothing.
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;

    // Batches: the writes between BeginBatch and CommitBatch are stored together or not at all,
    // also when the process dies between them. Reads inside a batch see its writes. Batches
    // nest; only the outermost one stores. A write refused inside a batch returns false and
    // spoils the batch: the writes after it are refused at once, and CommitBatch stores
    // nothing, answers false and puts every value back as it was before the batch. CancelBatch
    // drops the batch the same way (an inner cancel drops the outer batch too).
    virtual bool BeginBatch() = 0;
    virtual bool CommitBatch() = 0;
    virtual void CancelBatch() = 0;
    bool InBatch() const { return mBatchDepth > 0; }

    // Folds committed writes into the store's main file. Writes never do this themselves, so
    // that no single write pays for it; call it where a pause costs nothing (a scene change).
    virtual bool Checkpoint() { return true; }

protected:
    int mBatchDepth = 0;
};

} // namespace platform
