/*
 * Fills a map from attack type to armour type to multiplier and answers damage lookups from it.
 */
#include "tables/ArmorTypeConfig.h"

#include "platform/log/Log.h"

bool ArmorTypeConfig::Load(std::string_view allString) {
    singleLine = 5;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        int attackType = row.Int32("attackType");
        // The inner map is created here, so a row whose first multiplier does not convert leaves
        // an empty one behind.
        auto& multipliers = mRecords[attackType];
        for (int armorType = 1; armorType <= 4; ++armorType) {
            float value = row.Float("multiplier " + std::to_string(armorType));
            // emplace refuses an armour type already present, so a repeated attack type is caught
            // at its first multiplier and the earlier row keeps its values.
            if (!multipliers.emplace(armorType, value).second) {
                throw ConfigLoadError(GetSource() + ": attack type " + std::to_string(attackType) +
                                      " has a second row");
            }
        }
    });
    return true;
}

float ArmorTypeConfig::GetArmorTypeDamage(int attackType, int armorType) const {
    auto row = mRecords.find(attackType);
    // A missing row answers -1 silently; a missing column is also logged.
    if (row == mRecords.end()) {
        return -1.0f;
    }
    auto cell = row->second.find(armorType);
    if (cell == row->second.end()) {
        platform::Log::Error(GetSource() + ": attack type " + std::to_string(attackType) +
                             " has no multiplier for armour type " + std::to_string(armorType));
        return -1.0f;
    }
    return cell->second;
}
