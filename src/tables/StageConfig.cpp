/*
 * Reads the stage table into StageStruct records, one per stage id, in file order. Single cells
 * fill plain fields, while two runs of cells fill maps keyed by their position in the run. A stage
 * whose id is already present is logged and left out, and Load still answers true.
 */
#include "tables/StageConfig.h"

bool StageConfig::Load(std::string_view allString) {
    // 49 = 34 single cells + 7 wave cells + 8 actorMonsterList cells; a new column or a changed
    // loop bound changes this sum.
    singleLine = 49;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        StageStruct r;
        r.id = row.Int16("id");
        r.startTime = row.Float("startTime");
        r.interval = row.Float("interval");
        r.interval2 = row.Float("interval2");
        r.interval3 = row.Float("interval3");
        r.interval4 = row.Float("interval4");
        r.interval5 = row.Float("interval5");
        r.interval6 = row.Float("interval6");
        r.interval7 = row.Float("interval7");
        // Writing through operator[] creates keys 0 to 6 even for empty cells, so every loaded
        // stage has seven waves, and loops over the map meet them in order.
        for (int i = 0; i < 7; ++i) {
            r.wave[i] = row.Text("wave");
        }
        r.wavetime = row.Float("wavetime");
        r.mCastleBloodPercent1 = row.Float("mCastleBloodPercent1");
        r.mWaveTrigger1 = row.Text("mWaveTrigger1");
        r.mWaveInterval1 = row.Float("mWaveInterval1");
        r.mCastleBloodPercent2 = row.Float("mCastleBloodPercent2");
        r.mWaveTrigger2 = row.Text("mWaveTrigger2");
        r.mWaveInterval2 = row.Float("mWaveInterval2");
        r.monsterCastal = row.Int32("monsterCastal");
        for (int i = 0; i < 8; ++i) {
            r.actorMonsterList[i] = row.Int32("actorMonsterList");
        }
        r.moneyLimit = row.Int32("moneyLimit");
        r.moneyInit = row.Int32("moneyInit");
        r.populationLimit = row.Int32("populationLimit");
        r.experience = row.Int32("experience");
        r.reduce = row.Text("reduce");
        r.minimum = row.Int32("minimum");
        r.usePower = row.Int32("usePower");
        r.description = row.Text("description");
        r.skybox = row.Text("skybox");
        r.background = row.Text("background");
        r.road = row.Text("road");
        r.enemyCastle = row.Text("enemyCastle");
        r.music = row.Text("music");
        r.mNewActorInfo = row.Text("mNewActorInfo");
        r.mNewActorDescription = row.Text("mNewActorDescription");
        r.useActorList = row.Int32("useActorList");
        r.dropOut = row.Int32("dropOut");
        int key = r.id;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("Stage", std::to_string(key));
        }
    });
    return true;
}
