#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// One stage: its enemy waves (id lists), the two blood-triggered reserves, the castle, the money,
// the reward and the scenery. Stage 0 is the tutorial, 1-126 the map stages of the three
// chapters (42 each), 127 the endless stage.
struct StageStruct {
    int id = 0;
    float startTime = 0.0f;
    float interval = 0.0f;
    float interval2 = 0.0f;
    float interval3 = 0.0f;
    float interval4 = 0.0f;
    float interval5 = 0.0f;
    float interval6 = 0.0f;
    float interval7 = 0.0f;
    // Wave index 0-6 -> id list of the wave's units in spawn order.
    std::map<int, std::string> wave;
    float wavetime = 0.0f;
    float mCastleBloodPercent1 = 0.0f;
    std::string mWaveTrigger1;
    float mWaveInterval1 = 0.0f;
    float mCastleBloodPercent2 = 0.0f;
    std::string mWaveTrigger2;
    float mWaveInterval2 = 0.0f;
    int monsterCastal = 0;
    // Summon button 0-7 -> fixed unit id, -1 for an empty button (when useActorList is 1).
    std::map<int, int> actorMonsterList;
    int moneyLimit = 0;
    int moneyInit = 0;
    int populationLimit = 0;
    int experience = 0;
    std::string reduce;
    int minimum = 0;
    int usePower = 0;
    std::string description;
    std::string skybox;
    std::string background;
    std::string road;
    std::string enemyCastle;
    std::string music;
    std::string mNewActorInfo;
    std::string mNewActorDescription;
    int useActorList = 0;
    int dropOut = 0;
};

// Stages by id. Text "Config/StageConfig", 49 cells per record; the first record of a key wins.
class StageConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "StageConfig";

    StageConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const StageStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, StageStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, StageStruct> mRecords;
};
