#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// One castle upgrade (ids 25-29): its level limit, its value formula and its prices.
struct CastleUpgrade {
    int ID = 0;
    std::string Name;
    int Limit = 0;
    std::string UpgradeFormula;
    std::string CastleImage;
    int CostInit = 0;
    std::string CostFormula;
};

// Castle upgrades by id: 25 defence attack, 26 castle blood, 27 defence cooldown, 28 money
// per second, 29 energy maximum.
// Text "Config/CastleUpgradeConfig", 7 cells per record; the first record of a key wins.
class CastleUpgradeConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "CastleUpgradeConfig";

    CastleUpgradeConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const CastleUpgrade* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, CastleUpgrade>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, CastleUpgrade> mRecords;
};
