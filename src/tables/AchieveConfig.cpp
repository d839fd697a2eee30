/*
 * Reads achievements cell by cell, so the calls must stay in the table's column order; the "|"
 * texts are stored unsplit.
 */
#include "tables/AchieveConfig.h"

bool AchieveConfig::Load(std::string_view allString) {
    singleLine = 8;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        AchieveStruct r;
        r.id = row.Int16("id");
        r.achieveName = row.Text("achieveName");
        r.totalNumber = row.Int32("totalNumber");
        r.number = row.Text("number");
        r.rewardType = row.Int32("rewardType");
        r.rewardNumber = row.Text("rewardNumber");
        r.descriptionID = row.Int32("descriptionID");
        r.scriptName = row.Text("scriptName");
        // Copied out first, because r is moved into Add and the duplicate message still needs the
        // id.
        int key = r.id;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("Achieve", std::to_string(key));
        }
    });
    return true;
}
