#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// A conversion table of int values by int key. Loaded with the others; no rule reads it yet.
// Text "Config/CurrencyConversionConfig", 2 cells per record; the first record of a key wins.
class CurrencyConversionConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "CurrencyConversionConfig";

    CurrencyConversionConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The value of a key, or -1 when the key is absent.
    int GetValue(int key) const;
    const RecordMap<int, int>& Records() const { return mRecords; }

private:
    RecordMap<int, int> mRecords;
};
