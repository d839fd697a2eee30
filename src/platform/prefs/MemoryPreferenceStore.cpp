/*
 * Holds the preferences in an ordered map from key to a variant value, and makes batches undoable
 * by logging old values. Outside a batch a write goes straight to the map. Inside one, each change
 * first appends the key's old value to the undo list, which the outermost cancel replays backwards
 * and the outermost commit throws away. Nested batches only move the depth counter, so a cancel at
 * an inner level is remembered in a flag until the outermost level ends.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace platform {

// An absent key and a key of another kind both give null, which is how the getters fall back to
// their default without converting. The pointer leads into the map, so it must not be kept across
// a write.
template <class T> const T* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = mValues.find(key);
    return it == mValues.end() ? nullptr : std::get_if<T>(&it->second);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return mValues.find(key) != mValues.end();
}

PreferenceKind MemoryPreferenceStore::Kind(std::string_view key) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        return PreferenceKind::None;
    }
    // The numbers are the positions in the Value variant: text 0, integer 1, float 2. Reordering
    // the variant must change this switch too.
    switch (it->second.index()) {
    case 0:
        return PreferenceKind::String;
    case 1:
        return PreferenceKind::Int;
    default:
        return PreferenceKind::Float;
    }
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view def) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(def);
}

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t def) const {
    const std::int32_t* v = Find<std::int32_t>(key);
    return v ? *v : def;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float def) const {
    const float* v = Find<float>(key);
    return v ? *v : def;
}

bool MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
    return true;
}

bool MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
    return true;
}

bool MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
    return true;
}

bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
    Erase(key);
    return true;
}

bool MemoryPreferenceStore::DeleteAll() {
    if (InBatch()) {
        for (const auto& [key, value] : mValues) {
            mUndo.emplace_back(key, value);
        }
    }
    mValues.clear();
    return true;
}

bool MemoryPreferenceStore::BeginBatch() {
    if (mBatchDepth++ == 0) {
        mUndo.clear();
        mCancelled = false;
    }
    return true;
}

bool MemoryPreferenceStore::CommitBatch() {
    if (mBatchDepth == 0) {
        return false;
    }
    if (mCancelled) {
        // CancelBatch also lowers the depth, so this path must not. Begin, Begin, Cancel, Commit
        // goes 1, 2, 1, 0, and the last step replays the undo list.
        CancelBatch();
        return false;
    }
    if (--mBatchDepth == 0) {
        mUndo.clear();
    }
    return true;
}

void MemoryPreferenceStore::CancelBatch() {
    if (mBatchDepth == 0) {
        return;
    }
    mCancelled = true;
    if (--mBatchDepth > 0) {
        return;
    }
    // Newest first, so a key changed twice ends with its value from before the batch.
    for (auto it = mUndo.rbegin(); it != mUndo.rend(); ++it) {
        if (it->second) {
            mValues.insert_or_assign(it->first, std::move(*it->second));
        } else {
            mValues.erase(it->first);
        }
    }
    mUndo.clear();
}

void MemoryPreferenceStore::RememberForUndo(std::string_view key) {
    auto it = mValues.find(key);
    mUndo.emplace_back(std::string(key),
                       it == mValues.end() ? std::nullopt : std::optional<Value>(it->second));
}

void MemoryPreferenceStore::Erase(std::string_view key) {
    auto it = mValues.find(key);
    if (it != mValues.end()) {
        // An absent key never gets here, so deleting it leaves no undo entry.
        if (InBatch()) {
            RememberForUndo(key);
        }
        mValues.erase(it);
    }
}

void MemoryPreferenceStore::Put(std::string_view key, Value value) {
    // The old value must be logged before the map changes, or undo would restore the new one.
    if (InBatch()) {
        RememberForUndo(key);
    }
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        mValues.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

} // namespace platform
