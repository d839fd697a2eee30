#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tables/ConfigBase.h"

// The armour table: for each attack type, the damage multiplier against armour types 1 to 4.
// Text "Config/ArmorTypeConfig", rows of 5 cells: attack type, then the four multipliers. A
// second row for one attack type stops the load there.
class ArmorTypeConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "ArmorTypeConfig";

    ArmorTypeConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The multiplier, or -1 when the attack type has no row (or the armour type no column).
    float GetArmorTypeDamage(int attackType, int armorType) const;
    // Attack type -> armour type -> multiplier.
    const std::map<int, std::map<int, float>>& Records() const { return mRecords; }

private:
    std::map<int, std::map<int, float>> mRecords;
};
