/*
 * Reads castle upgrades in column order and keeps their formulas as text; nothing here evaluates
 * them.
 */
#include "tables/CastleUpgradeConfig.h"

bool CastleUpgradeConfig::Load(std::string_view allString) {
    singleLine = 7;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        CastleUpgrade r;
        r.ID = row.Int32("ID");
        r.Name = row.Text("Name");
        r.Limit = row.Int32("Limit");
        r.UpgradeFormula = row.Text("UpgradeFormula");
        r.CastleImage = row.Text("CastleImage");
        r.CostInit = row.Int32("CostInit");
        r.CostFormula = row.Text("CostFormula");
        // Taken before the move, since the duplicate message needs the id after r has been given
        // away.
        int key = r.ID;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("CastleUpgrade", std::to_string(key));
        }
    });
    return true;
}
