/*
 * Gathers enemy units as their bodies enter the zone's trigger and hands out the list on request.
 * Entries are weak and keyed by unit id, so the list doesn't keep a unit's object alive, and it is
 * pruned only when read.
 */
#include "battle/CastleDefense.h"

#include <vector>

#include "battle/BattleLayers.h"
#include "battle/MonsterBase.h"
#include "battle/NPCManager.h"
#include "core/Globals.h"
#include "platform/physics/BoxCollider.h"

void CastleDefense::Awake() {
    for (platform::BoxCollider* box : GetGameObject().GetComponents<platform::BoxCollider>()) {
        BattleLayers::MakeSideZone(*box, true);
    }
}

void CastleDefense::OnTriggerEnter(platform::BoxCollider& other) {
    platform::GameObject& o = other.GetGameObject();
    if (!o.CompareTag("Enemy")) {
        return;
    }
    // The unit's body sits on its root, which carries the behaviour and its unit id.
    MonsterBase* unit = o.GetComponent<MonsterBase>();
    if (!unit || unit->IsDead()) {
        return;
    }
    // A unit that enters again keeps its first entry.
    castalEnemy.try_emplace(unit->GetMonsterConfig().npcID, o.GetWeak());
}

const std::map<int, platform::Weak<platform::GameObject>>& CastleDefense::GetCastalEnemyList() {
    NPCManager* npc = Globals::Resolve(Globals::Instance().MNPCManager, *this);
    // Ids are collected first, since erasing inside the range loop would invalidate its iterator.
    std::vector<int> gone;
    for (const auto& [id, object] : castalEnemy) {
        // With no unit registry, every entry is dropped.
        if (!object.Get() || !npc || npc->CheckAlive(id, false)) {
            gone.push_back(id);
        }
    }
    for (int id : gone) {
        castalEnemy.erase(id);
    }
    return castalEnemy;
}
