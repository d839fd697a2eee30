/*
 * Sends one hit per enemy through NPCManager::GiveDamage, with the attack read from the item table
 * at the time of use. Without the manager or the item record no hit is made, but the carrier is
 * still removed.
 */
#include "skills/ItemKillAll.h"

#include "battle/Buff.h"
#include "battle/NPCManager.h"
#include "core/Globals.h"
#include "tables/DataTableManager.h"
#include "tables/ItemConfig.h"
#include "tables/MonsterConfig.h"

void ItemKillAll::UseItem(const std::vector<float>& /*args*/) {
    Globals& g = Globals::Instance();
    DataTableManager* tables = g.MDataTableManager.Get();
    const ItemStruct* item = tables ? tables->GetItemConfig(2) : nullptr;
    NPCManager* npc = g.MNPCManager.Get();
    if (npc && item) {
        // A copy: the hits remove the units they kill from the live list.
        NPCManager::NPCDictionary enemies = npc->GetEnemyDictionary();
        for (const NPCManager::NPCEntry& e : enemies) {
            // The enemy is named by id, not by pointer, and the attacker and buff are new for each
            // hit, so nothing carries over between enemies.
            MonsterStruct attacker;
            attacker.attackType = 1;
            attacker.attack = item->attack;
            Buff buff;
            npc->GiveDamage(e.npcID, false, attacker, buff, nullptr);
        }
    }
    OnDestory();
}
