#pragma once

#include <string_view>

#include "core/Publisher.h"

// The achievement events, published on the bus as "AchieveEvent:<event>" for the achievement
// engine to count. Every class that publishes owns its own publisher object. Events with an
// argument carry one int.
class AchieveEventPublisher : public Publisher {
public:
    std::string_view Name() const override { return "AchieveEvent"; }

    void NotifyAchieveFightTimes();
    void NotifyAchieveCostDiamond(int amount);
    void NotifyAchieveCostExp(int amount);
    void NotifyAchieveHumanLevelUp();
    void NotifyAchieveOrcLevelUp();
    void NotifyAchieveDevilLevelUp();
    void NotifyAchieveAllClear(int chapterIndex);
    void NotifyAchieveCastleDefense();
    void NotifyAchieveItemUseCount();
    void NotifyAchieveLossCount();
    void NotifyAchieveRecoverCastleBlood(int blood);
    void NotifyAchieveHellFireTimes();
    void NotifyAchieveHeadShotTimes();
    void NotifyAchieveSwallowTimes();
    void NotifyAchieveKillMonsterCount(int unitId);
    void NotifyAchieveKillPointMonster(int unitId);
    void NotifyAchieveNoBloodStage(int stageId);
    void NotifyAchieveSkillChipNumber();
    void NotifyAchieveSkillLevelUpNumber();
};
