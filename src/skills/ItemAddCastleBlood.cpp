/*
 * Looks up the battle scene when the component is added and, on use, heals the castle through it
 * and notifies the achievements.
 */
#include "skills/ItemAddCastleBlood.h"

#include "core/Globals.h"
#include "platform/Engine.h"
#include "tables/DataTableManager.h"
#include "tables/ItemConfig.h"
#include "tables/MathEvaluate.h"

void ItemAddCastleBlood::Initialize() {
    platform::GameObject* o = GetEngine().FindObject(BattleScene::ObjectName);
    BattleScene* battle = o ? o->GetComponent<BattleScene>() : nullptr;
    // Held weakly, so a scene destroyed before UseItem reads as null and the heal is skipped.
    mBattleScene = battle ? battle->GetWeak<BattleScene>() : platform::Weak<BattleScene>();
}

void ItemAddCastleBlood::UseItem(const std::vector<float>& /*args*/) {
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    const ItemStruct* item = tables ? tables->GetItemConfig(4) : nullptr;
    // Halves go to the even neighbour, so an attack of 12.5 gives 12. A missing table or record
    // gives 0.
    int n = item ? MathEvaluate::Rounded(item->attack) : 0;
    if (BattleScene* battle = mBattleScene.Get()) {
        battle->AddActorCastleBlood(n);
    }
    _achieveEventPublisher.NotifyAchieveItemUseCount();
    _achieveEventPublisher.NotifyAchieveRecoverCastleBlood(n);
    OnDestory();
}
