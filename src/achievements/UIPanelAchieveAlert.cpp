/*
 * Fills, times and reads back the achievement notice. Update adds up frame time until the limit is
 * reached, while SetDescription changes the text and plays the sound without touching that clock.
 */
#include "achievements/UIPanelAchieveAlert.h"

#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "platform/Engine.h"
#include "platform/ui/UILabel.h"
#include "tables/DataTableManager.h"

void UIPanelAchieveAlert::OnCreate() {
    if (auto* label = FindLayoutComponent<platform::UILabel>("Description")) {
        Description = label->GetWeak<platform::UILabel>();
    }
}

void UIPanelAchieveAlert::Update() {
    mTime += GetEngine().GetTime().DeltaTime();
    // Without a time set (0) it closes on its first frame, as a notice nobody timed should.
    if (mTimeLimit <= mTime) {
        CloseWithNoAnimation();
    }
}

void UIPanelAchieveAlert::SetDescription(const std::string& description) {
    Globals& g = Globals::Instance();
    DataTableManager* tables = g.MDataTableManager.Get();
    if (platform::UILabel* label = Description.Get()) {
        // Word 215 follows directly, with no separator; without the tables the title stands alone.
        label->SetText(description + (tables ? tables->GetWordText(215) : std::string()));
    }
    if (AudioManager* audio = g.MAudioManager.Get()) {
        audio->PlayAchieveSound();
    }
}

std::string UIPanelAchieveAlert::GetDescription() const {
    // The text read back includes word 215 where SetDescription appended it.
    platform::UILabel* label = Description.Get();
    return label ? label->GetText() : std::string();
}
