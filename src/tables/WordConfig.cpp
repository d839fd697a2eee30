/*
 * Turns the word table's text into records keyed by word id, which GetWordByID then reads, so
 * lookups before Load find nothing.
 */
#include "tables/WordConfig.h"

bool WordConfig::Load(std::string_view allString) {
    singleLine = 4;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        WordStruct r;
        r.wordID = row.Int32("wordID");
        r.wordTextCN = row.Text("wordTextCN");
        r.wordTextEN = row.Text("wordTextEN");
        r.wordTextJP = row.Text("wordTextJP");
        // The key is copied out first because r is moved into the map, and the duplicate message
        // still needs it.
        int key = r.wordID;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("WordConfig", std::to_string(key));
        }
    });
    return true;
}

std::string WordConfig::GetWordByID(int wordID, int languageIndex) const {
    const WordStruct* word = mRecords.Find(wordID);
    if (!word) {
        return {};
    }
    switch (languageIndex) {
    case 0:
        return word->wordTextCN;
    case 1:
        return word->wordTextEN;
    case 2:
        return word->wordTextJP;
    default:
        return {};
    }
}
