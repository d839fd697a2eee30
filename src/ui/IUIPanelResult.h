#pragma once

#include <string_view>

// The result panel as the battle sees it. The panel (UIPanelResult, in ui/panels) returns to the
// map through the scene manager and reads the drop from the battle controller, so the battle
// cannot include it: the end of a battle asks the window manager for the panel by this name and
// takes this interface with dynamic_cast; without the panel the result is decided all the same.
class IUIPanelResult {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelResult";

    // A normal stage's result: won or lost, and the EXP of the battle (a defeat shows its text).
    virtual void SetUIInfo(bool isSccess, int exp) = 0;
    // The endless stage's result: the score, with state 1.
    virtual void SetUIInfo(bool isSccess, int number, int state) = 0;
    // A skill part has dropped in this battle.
    virtual void ShowSkillPart() = 0;

protected:
    ~IUIPanelResult() = default;
};
