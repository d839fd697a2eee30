#include "skills/ItemFullPower.h"

#include "core/Globals.h"
#include "profile/CurrencyManager.h"
#include "ui/UIManager.h"

void ItemFullPower::UseItem(const std::vector<float>& /*args*/) {
    Globals& g = Globals::Instance();
    if (CurrencyManager* currency = g.MCurrencyManager.Get()) {
        currency->AddPower(9999);
    }
    // The map panel rewrites its balances (it is built when absent, as every request does).
    if (UIManager* ui = g.MUIManager.Get()) {
        if (UIWindow* map = ui->GetUIPanel("UIPanelBattleMap")) {
            map->OnCurrencyChanged();
        }
    }
    OnDestory();
}
