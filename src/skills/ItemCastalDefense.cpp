/*
 * Strikes the enemies listed in the castle zone with the caller's damage, by way of
 * NPCManager::GiveDamage. UseItem walks a snapshot of the zone's list, gathers the ids to drop on
 * the way and takes them out of the live zone afterwards. Each path through it ends in OnDestory,
 * so the carrier goes even when nothing was hit.
 */
#include "skills/ItemCastalDefense.h"

#include "battle/Buff.h"
#include "battle/CastleDefense.h"
#include "battle/NPCManager.h"
#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "tables/MonsterConfig.h"

void ItemCastalDefense::UseItem(const std::vector<float>& args) {
    if (args.empty()) {
        platform::Log::Error("ItemCastalDefense.UseItem: no damage given; nothing is hit");
        OnDestory();
        return;
    }
    platform::GameObject* o = GetEngine().FindObject(CastleDefense::ObjectName);
    CastleDefense* zone = o ? o->GetComponent<CastleDefense>() : nullptr;
    NPCManager* npc = Globals::Instance().MNPCManager.Get();
    if (zone && npc) {
        // A copy: a hit may end in a death whose handlers touch the zone.
        std::map<int, platform::Weak<platform::GameObject>> inZone = zone->GetCastalEnemyList();
        std::vector<int> gone;
        for (const auto& [id, unit] : inZone) {
            // Mind the sense of the answer: true puts the id on the drop list, and only units
            // answering false are hit.
            if (npc->CheckAlive(id, false)) {
                gone.push_back(id);
                continue;
            }
            // Built afresh for each unit, so no hit starts from values left by the one before.
            MonsterStruct attacker;
            attacker.attackType = 1;
            attacker.attack = args[0];
            Buff buff;
            npc->GiveDamage(id, false, attacker, buff, nullptr);
        }
        for (int id : gone) {
            zone->RemoveID(id);
        }
    }
    OnDestory();
}
