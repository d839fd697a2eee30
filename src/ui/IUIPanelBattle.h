#pragma once

#include <string_view>

// The battle control panel as the folders below the panels see it. The panel (UIPanelBattle, in
// ui/panels) summons through the battle controller, so the battle, its units, skills and items
// and the battle camera cannot include it; they find the registered panel by this name through
// UIManager::FindUIPanel, take this interface with dynamic_cast and do nothing without it.
class IUIPanelBattle {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelBattle";
    static constexpr int SlotCount = 8;

    // Adds number to the battle money, capped at the stage's limit; isInit first sets it to 0.
    // The battle controller's income, the bounties of dying enemies, thefts and items pay here.
    virtual void UpdateMoney(float number, bool isInit) = 0;
    // Swaps the two groups of unit slots; the battle camera calls it on a vertical swipe.
    virtual void ChangePanel() = 0;
    // Ends every running cooldown (the slots' and the castle defence's): they are all ready on the
    // next frame. The cooldown-refresh item calls it.
    virtual void ClearAllCD() {}

    // What the panel shows, for the state line and for the tests of what pays into it.
    // The battle money (floatMoney).
    virtual float GetMoney() const = 0;
    // One of the eight unit slots: its unit id (-1: closed), the cost shown, whether it is ready
    // to summon, and the seconds of cooldown left (0 when ready).
    struct SlotState {
        int unit = -1;
        int cost = 0;
        bool ready = false;
        float cooldown = 0.0f;
    };
    virtual SlotState GetSlotState(int slot) const = 0;

protected:
    ~IUIPanelBattle() = default;
};
