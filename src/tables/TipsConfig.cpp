/*
 * Loads tips into two places: mRecords by id for lookup, and Tips for the random draw.
 */
#include "tables/TipsConfig.h"

#include "platform/services/Random.h"

bool TipsConfig::Load(std::string_view allString) {
    singleLine = 2;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        TipsConfigStruct r;
        r.id = row.Int16("id");
        r.tips = row.Text("tips");
        // Copied before r is moved below, and before the duplicate test, so a repeated id still
        // adds its text.
        Tips.push_back(r.tips);
        int key = r.id;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("TipsConfig", std::to_string(key));
        }
    });
    return true;
}

std::string TipsConfig::GetRandomTips(platform::Random& random) const {
    if (Tips.empty()) {
        return {};
    }
    int index = random.Range(0, static_cast<int>(Tips.size()));
    return Tips[static_cast<size_t>(index)];
}
