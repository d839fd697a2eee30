#pragma once

#include <string_view>

#include "ui/UIWindow.h"

// The wish panel: random bonuses for the next battle, paid in EXP. It shows the
// balances, so UICommon::RefreshCurrency reaches it through OnCurrencyChanged. For now it shows
// nothing, and without a layout of its own the window manager refuses to build it.
class UIPanelWish : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelWish";
    UIPanelWish() : UIWindow(ClassWindowName) {}

    // Rewrites the balance labels.
    void RefreshCurrency() {}

    void OnCurrencyChanged() override { RefreshCurrency(); }
};
