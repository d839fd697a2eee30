#pragma once

#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// The global settings; the game reads only the record with id 1.
struct GameGlobalStruct {
    int id = 0;
    float gameSpeed = 0.0f;
    float moneyPerSecond = 0.0f;
    int actorCastal = 0;
    int recoveryPerMin = 0;
    int power = 0;
    int language = 0;
    int mediumLevel = 0;
    int hardLevel = 0;
    int hardReduceBloodPersecond = 0;
};

// Global settings by id (only id 1 is used).
// Text "Config/GameGlobalConfig", 10 cells per record; the first record of a key wins.
class GameGlobalConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "GameGlobalConfig";

    GameGlobalConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const GameGlobalStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, GameGlobalStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, GameGlobalStruct> mRecords;
};
