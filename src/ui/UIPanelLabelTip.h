#pragma once

#include <string>
#include <string_view>

#include "platform/object/Weak.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "ui/UIWindow.h"

// The message strip that shows every refusal and notice: callers get it from the window
// manager and set the text. It closes itself after the duration plus the start delay of the
// position tween on its root (set in the layout), counted in game time from its first request;
// a request while it shows only changes the text. Its background grows with the text: at least
// its layout height, else the printed lines plus a margin above and below.
class UIPanelLabelTip : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelLabelTip";
    UIPanelLabelTip() : UIWindow(ClassWindowName) {}

    void Init() override;
    void Update() override;

    void SetDescription(const std::string& description);
    std::string GetDescription() const;

    // The label of the child "Description" and the sprite of the child "Background".
    platform::Weak<platform::UILabel> Description;
    platform::Weak<platform::UISprite> Background;
    float mTime = 0.0f;
    float controlTime = 0.0f;

    // Design pixels between the printed text and the background's top and bottom edges.
    static constexpr float TextMargin = 16.0f;

protected:
    void OnCreate() override;

private:
    void FitBackground();
    float mMinBackgroundHeight = 0.0f;
};
