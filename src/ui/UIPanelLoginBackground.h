#pragma once

#include <string_view>

#include "platform/object/Weak.h"
#include "platform/ui/UITexture.h"
#include "ui/UIWindow.h"

// The login scene's sky and backdrop (children "mSkyBox" and "mBackground"). The backdrop starts
// lit (set in the layout); the help and share panels switch it to unlit while they are open.
class UIPanelLoginBackground : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelLoginBackground";
    UIPanelLoginBackground() : UIWindow(ClassWindowName) {}

    // true: a lit transparent look; false: the toolkit's unlit look tinted by the widget colour.
    void ChangeLoginBackgroundShader(bool temp);

    platform::Weak<platform::UITexture> mSkyBox;
    platform::Weak<platform::UITexture> mBackground;

protected:
    void OnCreate() override;
};
