#pragma once

#include <string_view>

#include "ui/UIWindow.h"

// The shop: whole races, consumable battle items, diamonds into EXP and a lucky draw. It shows the
// balances, so UICommon::RefreshCurrency reaches it through OnCurrencyChanged. For now it shows
// nothing, and without a layout of its own the window manager refuses to build it.
class UIPanelShop : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelShop";
    UIPanelShop() : UIWindow(ClassWindowName) {}

    // Rewrites the balance labels.
    void RefreshTextInfo() {}

    void OnCurrencyChanged() override { RefreshTextInfo(); }
};
