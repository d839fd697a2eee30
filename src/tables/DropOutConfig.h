#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// What a won stage can drop: a skill part (partName is its save key) or, for ids above 42,
// diamonds.
struct DropOutStruct {
    int id = 0;
    std::string name;
    std::string partName;
    float probability = 0.0f;
    int number = 0;
};

// Battle drop-outs by id (named by StageStruct::dropOut).
// Text "Config/DropOutConfig", 5 cells per record; the first record of a key wins.
class DropOutConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "DropOutConfig";

    DropOutConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const DropOutStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, DropOutStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, DropOutStruct> mRecords;
};
