#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// One text of the game in its three languages.
struct WordStruct {
    int wordID = 0;
    std::string wordTextCN;
    std::string wordTextEN;
    std::string wordTextJP;
};

// Every text of the game by word id, in Chinese, English and Japanese.
// Text "Config/WordConfig", 4 cells per record; the first record of a key wins.
class WordConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "WordConfig";

    WordConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const WordStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, WordStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }
    // The text in a language (0 Chinese, 1 English, 2 Japanese); empty for an unknown id or any
    // other language.
    std::string GetWordByID(int wordID, int languageIndex) const;

private:
    RecordMap<int, WordStruct> mRecords;
};
