/*
 * Credits the money through the battle panel's interface, looked up by window name at each use.
 * The achievement notice and the removal of the carrier follow whether or not the money could be
 * added.
 */
#include "skills/ItemMoneyBag.h"

#include "core/Globals.h"
#include "tables/DataTableManager.h"
#include "tables/ItemConfig.h"
#include "ui/IUIPanelBattle.h"
#include "ui/UIManager.h"

void ItemMoneyBag::UseItem(const std::vector<float>& /*args*/) {
    Globals& g = Globals::Instance();
    DataTableManager* tables = g.MDataTableManager.Get();
    const ItemStruct* item = tables ? tables->GetItemConfig(1) : nullptr;
    UIManager* ui = g.MUIManager.Get();
    // dynamic_cast passes a null on, so the one test below covers both an absent window and a
    // window of another type.
    auto* panel =
        ui ? dynamic_cast<IUIPanelBattle*>(ui->FindUIPanel(IUIPanelBattle::ClassWindowName))
           : nullptr;
    if (panel && item) {
        panel->UpdateMoney(static_cast<float>(item->addMoney), false);
    }
    _achieveEventPublisher.NotifyAchieveItemUseCount();
    OnDestory();
}
