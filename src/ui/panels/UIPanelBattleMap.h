#pragma once

#include <string_view>

#include "ui/UIWindow.h"

// The battle map panel: the stage flags of a chapter and the buttons that open every progression
// panel. It shows the balances, so UICommon::RefreshCurrency reaches it through OnCurrencyChanged.
// For now it shows nothing, and without a layout of its own the window manager refuses to build it.
class UIPanelBattleMap : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelBattleMap";
    UIPanelBattleMap() : UIWindow(ClassWindowName) {}

    // Rewrites the balance labels.
    void RefreshText() {}

    void OnCurrencyChanged() override { RefreshText(); }
};
