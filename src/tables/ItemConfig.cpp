/*
 * Fills the item map from the config text; a record whose id is already taken is logged and
 * dropped.
 */
#include "tables/ItemConfig.h"

bool ItemConfig::Load(std::string_view allString) {
    // Must agree with the six cells read below.
    singleLine = 6;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        ItemStruct r;
        r.itemID = row.Int16("itemID");
        r.itemName = row.Text("itemName");
        r.cd = static_cast<float>(row.Int16("cd"));
        r.costDiamond = row.Int32("costDiamond");
        r.attack = row.Float("attack");
        r.addMoney = row.Int32("addMoney");
        int key = r.itemID;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("Item", std::to_string(key));
        }
    });
    return true;
}
