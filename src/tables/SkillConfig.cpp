/*
 * Parses the skill table into SkillStruct records kept by id, filling every field but
 * attackInterval; a repeated id is logged and skipped without failing the load.
 */
#include "tables/SkillConfig.h"

bool SkillConfig::Load(std::string_view allString) {
    // Equals the number of reads in the lambda, so adding or dropping a column changes both.
    singleLine = 15;
    ForEachRecord(LoadFile(allString), [this](ConfigRow& row) {
        SkillStruct r;
        r.id = row.Int16("id");
        r.skillName = row.Text("skillName");
        r.isInitiative = row.Int16("isInitiative");
        r.cd = row.Float("cd");
        r.attack = row.Float("attack");
        r.limit = row.Int16("limit");
        r.duration = row.Float("duration");
        r.enemyDuration = row.Float("enemyDuration");
        r.probability = row.Float("probability");
        r.attackSpeed = row.Float("attackSpeed");
        r.skillUpgradeFormula = row.Text("skillUpgradeFormula");
        r.levelLimit = row.Int16("levelLimit");
        r.CostInit = row.Int32("CostInit");
        r.CostFormula = row.Text("CostFormula");
        r.Description = row.Int32("Description");
        int key = r.id;
        // r is moved from here on, so the log line uses key.
        if (!mRecords.Add(key, std::move(r))) {
            LogDuplicate("Skill", std::to_string(key));
        }
    });
    return true;
}
