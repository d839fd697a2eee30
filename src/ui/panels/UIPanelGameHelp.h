#pragma once

#include <array>
#include <string_view>

#include "platform/object/Weak.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "ui/UIWindow.h"

// The help panel of the login screen: eight topic buttons, each showing its text (words 280 to
// 287) in the description, and a back button. While it is open the login backdrop is dimmed;
// the back button closes the panel and lights the backdrop again.
class UIPanelGameHelp : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelGameHelp";
    UIPanelGameHelp() : UIWindow(ClassWindowName) {}

    // Captions in the current language, handlers bound, the first topic shown.
    void Init() override;

    // Topic k (1 to 8): word 279 + k without its quotes, line breaks made real.
    void ShowTopic(int k);
    void OnBackButton();

    static constexpr int TopicCount = 8;
    static constexpr int TitleWordID = 279;

    platform::Weak<platform::UIButton> mBackButton;
    std::array<platform::Weak<platform::UIButton>, TopicCount> mButtons; // mButton1 .. mButton8
    platform::Weak<platform::UILabel> mDescription;
    platform::Weak<platform::UILabel> mTitle;

protected:
    void OnCreate() override;
};
