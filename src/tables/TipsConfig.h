#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

namespace platform {
class Random;
}

// One loading tip.
struct TipsConfigStruct {
    int id = 0;
    std::string tips;
};

// Loading tips by id, and every tip text in file order (a record dropped as a duplicate still
// adds its text). Text "Config/TipsConfig", 2 cells per record.
class TipsConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "TipsConfig";

    TipsConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    const TipsConfigStruct* Find(int key) const { return mRecords.Find(key); }
    const RecordMap<int, TipsConfigStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

    // A tip drawn uniformly from Tips; empty when there is none.
    std::string GetRandomTips(platform::Random& random) const;

    std::vector<std::string> Tips;

private:
    RecordMap<int, TipsConfigStruct> mRecords;
};
