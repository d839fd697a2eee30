/*
 * Skips the unit list: "3|7&10|50" yields the targets "10|50".
 */
#include "achievements/AchieveKillPointMonster.h"

#include "tables/AchieveConfig.h"

std::string AchieveKillPointMonster::TargetCell() const {
    std::string cell = AchieveBase::TargetCell();
    size_t amp = cell.find('&');
    return amp == std::string::npos ? cell : cell.substr(amp + 1);
}
