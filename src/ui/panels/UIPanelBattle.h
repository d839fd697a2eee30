#pragma once

#include <string_view>

#include "ui/IUIPanelBattle.h"
#include "ui/UIWindow.h"

// The battle control panel: the owner of the battle money, the unit slots that summon, the
// consumable items and the swipe between the two slot groups. For now it keeps no money and
// changes nothing: its operations are there for their callers, and without a layout of its own
// the window manager refuses to build it.
class UIPanelBattle : public UIWindow, public IUIPanelBattle {
public:
    static constexpr std::string_view ClassWindowName = IUIPanelBattle::ClassWindowName;
    UIPanelBattle() : UIWindow(ClassWindowName) {}

    void UpdateMoney(float /*number*/, bool /*isInit*/) override {}
    void ChangePanel() override {}
    float GetMoney() const override { return 0.0f; }
    SlotState GetSlotState(int /*slot*/) const override { return {}; }
};
