/*
 * Loads drop-outs from records of five cells; probability is stored as written, with no range
 * check here.
 */
#include "tables/DropOutConfig.h"

bool DropOutConfig::Load(std::string_view allString) {
    singleLine = 5;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        DropOutStruct r;
        r.id = row.Int16("id");
        r.name = row.Text("name");
        r.partName = row.Text("partName");
        r.probability = row.Float("probability");
        r.number = row.Int32("number");
        // Taken before r is moved, for the duplicate message below.
        int key = r.id;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("DropOut", std::to_string(key));
        }
    });
    return true;
}
