/*
 * Turns achievement moments in the game into named bus events. Each method passes a fixed event
 * name and its arguments to the inherited Notify and keeps no state or count of its own, so totals
 * and conditions are up to the subscribers. The names are plain string keys: changing one here
 * without changing its subscribers stops delivery with no error, since the bus ignores a name that
 * has no list.
 */
#include "core/AchieveEventPublisher.h"

void AchieveEventPublisher::NotifyAchieveFightTimes() {
    Notify("AchieveFightTimes", {});
}

// The braces make a one-element argument list, so a handler reads the amount as the first
// argument.
void AchieveEventPublisher::NotifyAchieveCostDiamond(int amount) {
    Notify("AchieveCostDiamond", {amount});
}

void AchieveEventPublisher::NotifyAchieveCostExp(int amount) {
    Notify("AchieveCostExp", {amount});
}

void AchieveEventPublisher::NotifyAchieveHumanLevelUp() {
    Notify("AchieveHumanLevelUp", {});
}

void AchieveEventPublisher::NotifyAchieveOrcLevelUp() {
    Notify("AchieveOrcLevelUp", {});
}

void AchieveEventPublisher::NotifyAchieveDevilLevelUp() {
    Notify("AchieveDevilLevelUp", {});
}

void AchieveEventPublisher::NotifyAchieveAllClear(int chapterIndex) {
    Notify("AchieveAllClear", {chapterIndex});
}

void AchieveEventPublisher::NotifyAchieveCastleDefense() {
    Notify("AchieveCastleDefense", {});
}

void AchieveEventPublisher::NotifyAchieveItemUseCount() {
    Notify("AchieveItemUseCount", {});
}

void AchieveEventPublisher::NotifyAchieveLossCount() {
    Notify("AchieveLossCount", {});
}

void AchieveEventPublisher::NotifyAchieveRecoverCastleBlood(int blood) {
    Notify("AchieveRecoverCastleBlood", {blood});
}

void AchieveEventPublisher::NotifyAchieveHellFireTimes() {
    Notify("AchieveHellFireTimes", {});
}

void AchieveEventPublisher::NotifyAchieveHeadShotTimes() {
    Notify("AchieveHeadShotTimes", {});
}

void AchieveEventPublisher::NotifyAchieveSwallowTimes() {
    Notify("AchieveSwallowTimes", {});
}

// Carries the same argument as AchieveKillPointMonster; only the event name tells the two apart.
void AchieveEventPublisher::NotifyAchieveKillMonsterCount(int unitId) {
    Notify("AchieveKillMonsterCount", {unitId});
}

void AchieveEventPublisher::NotifyAchieveKillPointMonster(int unitId) {
    Notify("AchieveKillPointMonster", {unitId});
}

void AchieveEventPublisher::NotifyAchieveNoBloodStage(int stageId) {
    Notify("AchieveNoBloodStage", {stageId});
}

void AchieveEventPublisher::NotifyAchieveSkillChipNumber() {
    Notify("AchieveSkillChipNumber", {});
}

void AchieveEventPublisher::NotifyAchieveSkillLevelUpNumber() {
    Notify("AchieveSkillLevelUpNumber", {});
}
