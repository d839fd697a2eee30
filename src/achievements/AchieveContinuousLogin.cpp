/*
 * Replaces the counter with the stored sign-in streak as the progress of an achievement, while
 * claim marks still come from the counter text. The label, the claim and the check call Progress
 * anew, so they follow the streak without any event. Reading the data and paying the reward stay
 * with AchieveBase.
 */
#include "achievements/AchieveContinuousLogin.h"

#include <charconv>

#include "achievements/AchieveManager.h"
#include "core/Globals.h"
#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "tables/AchieveConfig.h"
#include "tables/GameDefines.h"

int AchieveContinuousLogin::Progress() const {
    if (IsDebug()) {
        return 1;
    }
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    if (!data || !data->DataHasKey(GameDefines::SignInDays)) {
        return 0;
    }
    // Only the leading digits are read; text that starts with no number, or one too large for an
    // int, leaves days at 0.
    std::string text = data->GetDataString(GameDefines::SignInDays);
    int days = 0;
    std::from_chars(text.data(), text.data() + text.size(), days);
    return days;
}

void AchieveContinuousLogin::SetButtonLabel() {
    if (!AchieveAttribute) {
        return;
    }
    size_t tier = static_cast<size_t>(AchieveNumberIndex);
    std::string target = tier < tempA.size() ? tempA[tier] : std::string();
    std::string name = AchieveAttribute->achieveName;
    for (const auto& [placeholder, value] :
         {std::pair<std::string, std::string>{"{0}", Numeral()}, {"{1}", target}}) {
        // The search resumes behind the inserted value, so a value that contained its own
        // placeholder could not loop forever.
        for (size_t at = name.find(placeholder); at != std::string::npos;
             at = name.find(placeholder, at + value.size())) {
            name.replace(at, placeholder.size(), value);
        }
    }
    // Unlike the base label, this one passes five values: "{3}" is the current streak and "{4}"
    // the target.
    WriteLabel(FormatLabel({name, _rewardDic[_RewardType], std::to_string(_RewardNumber),
                            std::to_string(Progress()), target}));
    ColourLabel(IsReward());
}

void AchieveContinuousLogin::ButtonClick(platform::GameObject* button) {
    if (IsClaimed()) {
        platform::Log::Info("!!!Already Have!!!");
        return;
    }
    AchieveBase::ButtonClick(button);
}

void AchieveContinuousLogin::CheckAchieve() {
    platform::Log::Info("AchieveContinuousLogin Check Achieve");
    if (HasData() && Progress() >= Target() && !IsClaimed()) {
        platform::Log::Info(LabelText() + "...Has Been Done");
    }
}
