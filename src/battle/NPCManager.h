#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class GameObject;
}

class BuffBase;
class DataCenter;
class DataTableManager;
class MonsterBase;
struct GameGlobalStruct;
struct MonsterStruct;

// The unit registry of a battle, a manager on "GlobalScripts" reached as Globals.MNPCManager:
// every living unit of both sides by its unit id, the factory that builds units from their
// records, and the one road by which a hit reaches its target. Emptied at each battle set-up.
//
// A unit id (the npcID of its record copy) is a slot and a generation packed in a positive int:
// a look-up succeeds only while the slot still holds that generation, so an id kept after its
// unit's death (or from an earlier battle) finds nothing. The registry holds weak handles only;
// the scene owns the units.
class NPCManager : public platform::Component {
public:
    // One registered unit of a side, in creation order.
    struct NPCEntry {
        int npcID = 0;
        platform::Weak<MonsterBase> monster;
        platform::Weak<platform::GameObject> object;
    };
    using NPCDictionary = std::vector<NPCEntry>;

    void Awake() override;

    // Forgets every unit; their ids stop matching. Called when the manager is created and at
    // every battle set-up.
    void Reset();

    // Builds a unit of record ms for the player's side (isActor) or the enemy's: template
    // "Monster/" + prefabName, the kind named by monsterClass, the filled record copy, skill list,
    // wish bonuses, trigger width = attackRange, level upgrades, tags; registers it and returns
    // its object. None when the purchase gate refuses it, or (logged) when the record names a
    // kind or template that does not exist or a template without its trigger box. Placing it on
    // a lane is the caller's job.
    platform::GameObject* CreateNPC(const MonsterStruct& ms, bool isActor);

    // Delivers one hit to unit `to` of the given side: monsterConfig and buff are the attacker's
    // (damageFromObj, the attacker's object, is stored in monsterConfig first). True when no such
    // unit is registered (nothing happens), false when the hit was delivered.
    bool GiveDamage(int to, bool toObjIsActor, MonsterStruct& monsterConfig, const BuffBase& buff,
                    platform::GameObject* damageFromObj);
    // True when no unit `to` is registered on that side: callers read true as dead.
    bool CheckAlive(int to, bool toObjIsActor) const;
    // Removes a unit from its side; run once by the dying unit.
    void ObjectDie(int npcID, bool isActor);
    // The unit object of an id, among the player's units first, then the enemy's; none if gone.
    platform::GameObject* GetFirstEnemy(int id) const;
    // The unit behaviour of an id on either side; none if gone.
    MonsterBase* GetMonster(int id) const;

    // The living units of each side in creation order. A death removes its entry at once, so a
    // caller whose hits may kill walks a copy (or collects ids first).
    const NPCDictionary& GetActorDictionary() const { return mActorDictionary; }
    const NPCDictionary& GetEnemyDictionary() const { return mNPCDictionary; }

    // Level upgrades of a new unit (used by CreateNPC): the attack, defence and blood formulas of
    // upgrade record `id` applied the number of steps its side and the stage give.
    void UpgradeActorMonster(MonsterBase& mb, int id);
    void UpgradeEnemyMonster(MonsterBase& mb, int id, int level);
    // Upgrade steps of an enemy unit on a stage (0 when no row applies).
    static int EnemyUpgradeSteps(int stageId, const GameGlobalStruct* global);
    // Stages whose preset units need no purchase (the tutorial and the race trials).
    static bool IsPurchaseFreeStage(int stageId);

    // The parts of a unit id, and its printable form "slot:generation".
    static uint32_t SlotOf(int npcID) { return static_cast<uint32_t>(npcID) & SlotMask; }
    static uint32_t GenerationOf(int npcID) { return static_cast<uint32_t>(npcID) >> SlotBits; }
    static std::string FormatNPCID(int npcID);

private:
    static constexpr uint32_t SlotBits = 16;
    static constexpr uint32_t SlotMask = (1u << SlotBits) - 1;
    static constexpr uint32_t MaxGeneration = (1u << (31 - SlotBits)) - 1;

    struct Slot {
        platform::Weak<MonsterBase> monster;
        platform::Weak<platform::GameObject> object;
        uint32_t generation = 1;
        bool used = false;
        bool isActor = false;
    };
    // What a record names, resolved on its first creation: a bad name is logged once.
    struct ResolvedRecord {
        std::string templatePath;
        std::string colliderName;
        bool classKnown = false;
    };

    const Slot* Find(int npcID) const;
    int Register(MonsterBase& mb, bool isActor);
    void ApplyUpgradeSteps(MonsterBase& mb, int id, int steps);
    const ResolvedRecord& Resolve(const MonsterStruct& ms);
    int StageID() const;
    DataTableManager* Tables() const;
    DataCenter* Data() const;

    NPCDictionary mActorDictionary;
    NPCDictionary mNPCDictionary;
    std::vector<Slot> mSlots;
    std::vector<uint32_t> mFreeSlots;
    std::unordered_map<int, ResolvedRecord> mResolved;
};
