#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <utility>

// The records of one table by key, kept in file order. The first record of a key wins: Add
// refuses a key that is already present. Records never move once added, so callers may keep
// references to them for as long as the table lives.
template <class Key, class Value> class RecordMap {
public:
    using Entry = std::pair<Key, Value>;

    // False, storing nothing, when the key is already present.
    bool Add(const Key& key, Value value) {
        if (mIndex.contains(key)) {
            return false;
        }
        mIndex.emplace(key, mEntries.size());
        mEntries.emplace_back(key, std::move(value));
        return true;
    }

    // The record of a key, or nullptr.
    template <class K> const Value* Find(const K& key) const {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
    }
    template <class K> bool Contains(const K& key) const {
        return mIndex.find(key) != mIndex.end();
    }

    size_t Count() const { return mEntries.size(); }
    bool Empty() const { return mEntries.empty(); }

    // Every (key, record) pair in file order.
    const std::deque<Entry>& Entries() const { return mEntries; }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::deque<Entry> mEntries;
    std::map<Key, size_t, std::less<>> mIndex;
};
