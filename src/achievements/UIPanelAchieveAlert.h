#pragma once

#include <string>
#include <string_view>

#include "platform/object/Weak.h"
#include "ui/UIWindow.h"

namespace platform {
class UILabel;
}

// The achievement notice: a small strip that announces a newly reached tier and closes itself
// after its time (3 seconds by default) of game time. A second notice while it shows only
// changes its text; its clock is not restarted. Set in the layout: "Description".
class UIPanelAchieveAlert : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelAchieveAlert";
    UIPanelAchieveAlert() : UIWindow(ClassWindowName) {}

    void Update() override;

    // Shows the tier title followed by word 215 and plays the achievement sound.
    void SetDescription(const std::string& description);
    std::string GetDescription() const;
    void SetDestoryTime() { mTimeLimit = 3.0f; }
    void SetDestoryTime(float timing) { mTimeLimit = timing; }

    platform::Weak<platform::UILabel> Description;
    float mTime = 0.0f;
    float mTimeLimit = 0.0f;

protected:
    void OnCreate() override;
};
