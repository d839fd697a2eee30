#pragma once

#include <string_view>

#include "battle/MonsterBase.h"

// The devil skeleton: on the player's side it starts stronger by the battle's skill parameter
// SkeletonData, added to its blood, table blood and attack; it dies at exactly 0 blood.
class SkeletonMonster : public MonsterBase {
public:
    static constexpr std::string_view ClassName = "SkeletonMonster";

    SkeletonMonster() : MonsterBase("Skeleton", "") {}

protected:
    void OnStart() override;
    bool DiesAtZero() const override { return true; }
};
