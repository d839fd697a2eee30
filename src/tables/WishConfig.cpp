/*
 * Loads the wish kinds by id, each with an exp set and an RMB set of cost, probability and scope,
 * followed by a percent pair; a repeated id is logged and dropped.
 */
#include "tables/WishConfig.h"

bool WishConfig::Load(std::string_view allString) {
    // 16 = id and itemName, six exp cells, six RMB cells, and percent with its formula.
    singleLine = 16;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        WishStruct r;
        r.id = row.Int16("id");
        r.itemName = row.Text("itemName");
        r.expCost = row.Int32("expCost");
        // Formulas are stored as text; nothing here evaluates them.
        r.expCostFormula = row.Text("expCostFormula");
        r.expProbability = row.Float("expProbability");
        r.expProbabilityFormula = row.Text("expProbabilityFormula");
        r.expScopeMin = row.Float("expScopeMin");
        r.expScopeMax = row.Float("expScopeMax");
        r.RMBCost = row.Int32("RMBCost");
        r.RMBCostFormula = row.Text("RMBCostFormula");
        r.RMBProbability = row.Float("RMBProbability");
        r.RMBProbabilityFormula = row.Text("RMBProbabilityFormula");
        r.RMBScopeMin = row.Float("RMBScopeMin");
        r.RMBScopeMax = row.Float("RMBScopeMax");
        r.percent = row.Float("percent");
        r.percentFormula = row.Text("percentFormula");
        int key = r.id;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("Wish", std::to_string(key));
        }
    });
    return true;
}
