#pragma once

#include <string_view>

#include "ui/UIWindow.h"

// A plain backdrop panel that opens with its own animation record.
class UIPanelBackground : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelBackground";
    UIPanelBackground() : UIWindow(ClassWindowName) {}

    void Init() override;
};
