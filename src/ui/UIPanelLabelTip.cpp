#include "ui/UIPanelLabelTip.h"

#include "platform/Engine.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"

void UIPanelLabelTip::OnCreate() {
    if (auto* label = FindLayoutComponent<platform::UILabel>("Description")) {
        Description = label->GetWeak<platform::UILabel>();
    }
}

void UIPanelLabelTip::Init() {
    auto* tween = GetComponent<platform::TweenPosition>();
    controlTime = tween ? tween->GetDuration() + tween->GetDelay() : 0.0f;
}

void UIPanelLabelTip::Update() {
    mTime += GetEngine().GetTime().DeltaTime();
    if (controlTime <= mTime) {
        CloseWithNoAnimation();
    }
}

void UIPanelLabelTip::SetDescription(const std::string& description) {
    if (platform::UILabel* label = Description.Get()) {
        label->SetText(description);
    }
}

std::string UIPanelLabelTip::GetDescription() const {
    platform::UILabel* label = Description.Get();
    return label ? label->GetText() : std::string();
}
