/*
 * Fills the map of upgrade curves from the config text, keyed by unit id.
 */
#include "tables/MonsterUpgradeConfig.h"

bool MonsterUpgradeConfig::Load(std::string_view allString) {
    // Must agree with the eleven cells read below.
    singleLine = 11;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        MonsterUpgradeStruct r;
        r.id = row.Int16("id");
        // Formulas are stored as text and not evaluated here, so a malformed one does not show up
        // during loading.
        r.attack = row.Text("attack");
        r.defense = row.Text("defense");
        r.blood = row.Text("blood");
        r.skill = row.Text("skill");
        r.attackSpeed = row.Text("attackSpeed");
        r.moveSpeed = row.Text("moveSpeed");
        r.attackRange = row.Text("attackRange");
        r.levelLimit = row.Int16("levelLimit");
        r.CostInit = row.Int32("CostInit");
        r.CostFormula = row.Text("CostFormula");
        int key = r.id;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("MonsterUpgrade", std::to_string(key));
        }
    });
    return true;
}
