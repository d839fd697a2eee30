#pragma once

#include <string>
#include <string_view>

#include "platform/object/GameObject.h"
#include "platform/object/Weak.h"
#include "tables/ConfigBase.h"
#include "tables/RecordMap.h"

// One unit kind as the table gives it. A unit on the battlefield works on its own copy;
// the fields after the table columns are set on that copy when the unit is created.
struct MonsterStruct {
    int id = 0;
    std::string formalName;
    int raceType = 0;
    float attack = 0.0f;
    float defense = 0.0f;
    float blood = 0.0f;
    std::string skill;
    float attackSpeed = 0.0f;
    std::string prefabName;
    int attackType = 0;
    int defenseType = 0;
    float moveSpeed = 0.0f;
    float attackRange = 0.0f;
    std::string monsterClass;
    float attackInterval = 0.0f;
    int dieMoney = 0;
    int cost = 0;
    int cd = 0;
    int rmbBuy = 0;
    int stageLockID = 0;
    std::string dropOutStage;
    // Not in the table: set on a unit's own copy when it is created.
    bool isActor = false;
    int npcID = 0;
    std::string EnemyTag;
    float oriBlood = 0.0f;
    float oriAttackInterval = 0.0f;
    platform::Weak<platform::GameObject> damageFromObj;
};

// Unit kinds by id: Human 1-8, Orc 101-106, 108, 109, Devil 1001-1006, 1009, 1010.
// Text "Config/MonsterConfig", 21 cells per record; the first record of a key wins.
class MonsterConfig : public ConfigBase {
public:
    static constexpr std::string_view Name = "MonsterConfig";

    MonsterConfig() : ConfigBase(std::string(Name)) {}
    bool Load(std::string_view allString) override;

    // The record of a key, or nullptr.
    const MonsterStruct* Find(int key) const { return mRecords.Find(key); }
    // Every record in file order.
    const RecordMap<int, MonsterStruct>& Records() const { return mRecords; }
    size_t Count() const { return mRecords.Count(); }

private:
    RecordMap<int, MonsterStruct> mRecords;
};
