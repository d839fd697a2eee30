#include "platform/prefs/MemoryPreferenceStore.h"

namespace platform {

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
    auto it = mValues.find(key);
    if (it != mValues.end()) {
        mValues.erase(it);
    }
    return true;
}

bool MemoryPreferenceStore::DeleteAll() {
    mValues.clear();
    return true;
}

void MemoryPreferenceStore::Put(std::string_view key, Value value) {
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        mValues.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

} // namespace platform
