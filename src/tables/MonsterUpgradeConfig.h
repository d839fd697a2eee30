#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// The upgrade formulas and prices of one unit kind (keyed by the unit id).
struct MonsterUpgradeStruct {
    int id = 0;
    std::string attack;
    std::string defense;
    std::string blood;
    std::string skill;
    std::string attackSpeed;
    std::string moveSpeed;
    std::string attackRange;
    int levelLimit = 0;
    int CostInit = 0;
    std::string CostFormula;
};

// Unit upgrade curves by unit id.
// Text "Config/MonsterUpgradeConfig", 11 cells per record; the first record of a key wins.
class MonsterUpgradeConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "MonsterUpgradeConfig";

    MonsterUpgradeConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const MonsterUpgradeStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, MonsterUpgradeStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, MonsterUpgradeStruct> mRecords;
};
