/*
 * Has the battle panel clear its cooldowns, then reports an item use and removes its carrier;
 * without a panel only the clearing is skipped.
 */
#include "skills/ItemRefreshCD.h"

#include "core/Globals.h"
#include "ui/IUIPanelBattle.h"
#include "ui/UIManager.h"

void ItemRefreshCD::UseItem(const std::vector<float>& /*args*/) {
    UIManager* ui = Globals::Instance().MUIManager.Get();
    if (auto* panel =
            ui ? dynamic_cast<IUIPanelBattle*>(ui->FindUIPanel(IUIPanelBattle::ClassWindowName))
               : nullptr) {
        panel->ClearAllCD();
    }
    _achieveEventPublisher.NotifyAchieveItemUseCount();
    OnDestory();
}
