/*
 * Fills the map of unit kinds from the config text. Each row becomes one MonsterStruct, stored
 * under its id, and a repeated id is logged while the earlier record stays.
 */
#include "tables/MonsterConfig.h"

bool MonsterConfig::Load(std::string_view allString) {
    // Must agree with the 21 cells read below.
    singleLine = 21;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        MonsterStruct r;
        r.id = row.Int16("id");
        r.formalName = row.Text("formalName");
        r.raceType = row.Int16("raceType");
        r.attack = row.Float("attack");
        r.defense = row.Float("defense");
        r.blood = row.Float("blood");
        r.skill = row.Text("skill");
        r.attackSpeed = row.Float("attackSpeed");
        r.prefabName = row.Text("prefabName");
        r.attackType = row.Int16("attackType");
        r.defenseType = row.Int16("defenseType");
        r.moveSpeed = row.Float("moveSpeed");
        r.attackRange = row.Float("attackRange");
        r.monsterClass = row.Text("monsterClass");
        r.attackInterval = row.Float("attackInterval");
        r.dieMoney = row.Int32("dieMoney");
        r.cost = row.Int32("cost");
        r.cd = row.Int32("cd");
        r.rmbBuy = row.Int32("rmbBuy");
        r.stageLockID = row.Int32("stageLockID");
        r.dropOutStage = row.Text("dropOutStage");
        // The fields after dropOutStage keep their defaults here. The id is copied out because r
        // is moved into Add before the message may need it.
        int key = r.id;
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("Monster", std::to_string(key));
        }
    });
    return true;
}
