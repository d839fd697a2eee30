#pragma once

#include <string>

// One skill of one unit: the skill record copied for that unit when it is created
// (MonsterBase::InitSkillList). A skill that writes into it changes that unit only.
struct SkillBaseData {
    int id = 0;
    std::string skillName;
    int isInitiative = 0;
    float cd = 0.0f;
    float attack = 0.0f;
    int limit = 0;
    float duration = 0.0f;
    float enemyDuration = 0.0f;
    float probability = 0.0f;
    float attackInterval = 0.0f;
    std::string skillUpgradeFormula;
    float attackSpeed = 0.0f;
};
