#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// One wish kind with the start values and formulas of its prices, chances and bonus.
struct WishStruct {
    int id = 0;
    std::string itemName;
    int expCost = 0;
    std::string expCostFormula;
    float expProbability = 0.0f;
    std::string expProbabilityFormula;
    float expScopeMin = 0.0f;
    float expScopeMax = 0.0f;
    int RMBCost = 0;
    std::string RMBCostFormula;
    float RMBProbability = 0.0f;
    std::string RMBProbabilityFormula;
    float RMBScopeMin = 0.0f;
    float RMBScopeMax = 0.0f;
    float percent = 0.0f;
    std::string percentFormula;
};

// Wishes by kind: 1 attack, 2 blood, 3 double, 4 money.
// Text "Config/WishConfig", 16 cells per record; the first record of a key wins.
class WishConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "WishConfig";

    WishConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const WishStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, WishStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, WishStruct> mRecords;
};
