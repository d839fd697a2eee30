/*
 * Loads pairs of ints and looks values up by key, reading the key cell before the value cell.
 */
#include "tables/CurrencyConversionConfig.h"

bool CurrencyConversionConfig::Load(std::string_view allString) {
    singleLine = 2;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        int key = row.Int32("key");
        int value = row.Int32("value");
        if (!mRecords.Add(key, value)) {
            LogDuplicate("CurrencyConversionConfig", std::to_string(key));
        }
    });
    return true;
}

int CurrencyConversionConfig::GetValue(int key) const {
    const int* value = mRecords.Find(key);
    // A stored -1 cannot be told from an absent key.
    return value ? *value : -1;
}
