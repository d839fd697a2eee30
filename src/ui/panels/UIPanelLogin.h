#pragma once

#include <string_view>

#include "platform/object/Weak.h"
#include "platform/ui/UIButton.h"
#include "ui/UIWindow.h"

// The title screen of the login scene, over the login backdrop: the start button leads to the
// menu scene and the help button opens the help panel. The share, rate and diamond buttons
// stand there for the player to find and do nothing yet.
class UIPanelLogin : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelLogin";
    UIPanelLogin() : UIWindow(ClassWindowName) {}

    // Handlers bound, the captions in the current language.
    void Init() override;

    // Closes this panel and the backdrop at once, plays "LogInStage" and changes to the menu
    // scene.
    void OnLoginButton();
    // Dims the backdrop (its unlit look) and opens the help panel under the anchored parent.
    void OnGameHelp();

    platform::Weak<platform::UIButton> mLoginButton;
    platform::Weak<platform::UIButton> mRateButton;
    platform::Weak<platform::UIButton> mWeiboButton;
    platform::Weak<platform::UIButton> mGameHelp;
    platform::Weak<platform::UIButton> mGetDiamondButton;

protected:
    void OnCreate() override;
};
