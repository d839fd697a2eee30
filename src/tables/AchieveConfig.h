#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// One achievement: its label template, tier targets and rewards ("|"-separated texts) and
// the kind class that checks it.
struct AchieveStruct {
    int id = 0;
    std::string achieveName;
    int totalNumber = 0;
    std::string number;
    int rewardType = 0;
    std::string rewardNumber;
    int descriptionID = 0;
    std::string scriptName;
};

// Achievements by id.
// Text "Config/AchieveConfig", 8 cells per record; the first record of a key wins.
class AchieveConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "AchieveConfig";

    AchieveConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const AchieveStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, AchieveStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, AchieveStruct> mRecords;
};
