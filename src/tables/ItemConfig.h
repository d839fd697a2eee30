#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// One consumable or shop item. The cd cell is a whole number kept as a float.
struct ItemStruct {
    int itemID = 0;
    std::string itemName;
    float cd = 0.0f;
    int costDiamond = 0;
    float attack = 0.0f;
    int addMoney = 0;
};

// Items by id: 1 money bag, 2 destroy-all, 3 cooldown refresh, 4 castle repair, 5 energy
// refill, 6 Orc race, 7 Devil race, 8 diamonds to EXP, 9 double speed, 1001 castle defence.
// Text "Config/ItemConfig", 6 cells per record; the first record of a key wins.
class ItemConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "ItemConfig";

    ItemConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const ItemStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, ItemStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, ItemStruct> mRecords;
};
