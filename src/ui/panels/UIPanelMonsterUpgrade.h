#pragma once

#include <string_view>

#include "ui/UIWindow.h"

// The unit and castle upgrade panel, paid in EXP. It shows the
// balances, so UICommon::RefreshCurrency reaches it through OnCurrencyChanged. For now it shows
// nothing, and without a layout of its own the window manager refuses to build it.
class UIPanelMonsterUpgrade : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelMonsterUpgrade";
    UIPanelMonsterUpgrade() : UIWindow(ClassWindowName) {}

    // Rewrites the balance labels.
    void RefreshText() {}

    void OnCurrencyChanged() override { RefreshText(); }
};
