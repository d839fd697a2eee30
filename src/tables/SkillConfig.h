#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// One skill: its numbers, its upgrade formula and its upgrade prices.
struct SkillStruct {
    int id = 0;
    std::string skillName;
    int isInitiative = 0;
    float cd = 0.0f;
    float attack = 0.0f;
    int limit = 0;
    float duration = 0.0f;
    float enemyDuration = 0.0f;
    float probability = 0.0f;
    float attackSpeed = 0.0f;
    std::string skillUpgradeFormula;
    int levelLimit = 0;
    int CostInit = 0;
    std::string CostFormula;
    int Description = 0;
    // Not in the table: always 0, copied as 0 into a unit's skill data.
    float attackInterval = 0.0f;
};

// Skills by id.
// Text "Config/SkillConfig", 15 cells per record; the first record of a key wins.
class SkillConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "SkillConfig";

    SkillConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const SkillStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, SkillStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, SkillStruct> mRecords;
};
