/*
 * Fills the map of global settings from the config text, one record per row.
 */
#include "tables/GameGlobalConfig.h"

bool GameGlobalConfig::Load(std::string_view allString) {
    // Matches the ten cells read below, so a new column changes both.
    singleLine = 10;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        GameGlobalStruct r;
        r.id = row.Int16("id");
        r.gameSpeed = row.Float("gameSpeed");
        r.moneyPerSecond = row.Float("moneyPerSecond");
        r.actorCastal = row.Int32("actorCastal");
        r.recoveryPerMin = row.Int32("recoveryPerMin");
        r.power = row.Int32("power");
        r.language = row.Int32("language");
        r.mediumLevel = row.Int32("mediumLevel");
        r.hardLevel = row.Int32("hardLevel");
        r.hardReduceBloodPersecond = row.Int32("hardReduceBloodPersecond");
        // Copied out first because r is moved into Add, and the duplicate message still needs the
        // id.
        int key = r.id;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("GameGLobal", std::to_string(key));
        }
    });
    return true;
}
