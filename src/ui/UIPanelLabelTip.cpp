/*
 * Shows a short message and closes itself when its time is up. OnCreate finds the label and the
 * background, Init works out the total time from the tween, and Update refits the background and
 * counts towards that time.
 */
#include "ui/UIPanelLabelTip.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"

void UIPanelLabelTip::OnCreate() {
    if (auto* label = FindLayoutComponent<platform::UILabel>("Description")) {
        Description = label->GetWeak<platform::UILabel>();
    }
    if (auto* sprite = FindLayoutComponent<platform::UISprite>("Background")) {
        Background = sprite->GetWeak<platform::UISprite>();
        // Kept before any fitting changes it, as the lower bound for FitBackground.
        mMinBackgroundHeight = sprite->GetHeight();
    }
}

void UIPanelLabelTip::Init() {
    auto* tween = GetComponent<platform::TweenPosition>();
    // A duration of 0.5 and a delay of 1 give 1.5 seconds; with no tween the first Update closes
    // the strip.
    controlTime = tween ? tween->GetDuration() + tween->GetDelay() : 0.0f;
}

void UIPanelLabelTip::Update() {
    FitBackground(); // callers may set the label's text directly
    mTime += GetEngine().GetTime().DeltaTime();
    if (controlTime <= mTime) {
        CloseWithNoAnimation();
    }
}

void UIPanelLabelTip::SetDescription(const std::string& description) {
    if (platform::UILabel* label = Description.Get()) {
        label->SetText(description);
    }
    FitBackground();
}

void UIPanelLabelTip::FitBackground() {
    platform::UILabel* label = Description.Get();
    platform::UISprite* background = Background.Get();
    if (!label || !background) {
        return;
    }
    // Text printed 60 high needs 60 + 2 * 16 = 92, so a layout height of 100 would still win.
    float height = label->GetText().empty() ? 0.0f : label->GetPrintedSize().y + 2.0f * TextMargin;
    background->SetHeight(std::max(mMinBackgroundHeight, height));
}

std::string UIPanelLabelTip::GetDescription() const {
    platform::UILabel* label = Description.Get();
    return label ? label->GetText() : std::string();
}
