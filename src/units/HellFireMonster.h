#pragma once

#include <string_view>

#include "battle/MonsterBase.h"

// The devil hellfire: on the player's side it starts stronger by the battle's skill parameter
// HellFireData (and counts for its achievement), added to its blood, table blood and attack; it
// dies at exactly 0 blood.
class HellFireMonster : public MonsterBase {
public:
    static constexpr std::string_view ClassName = "HellFireMonster";

    HellFireMonster() : MonsterBase("HellFire", "") {}

protected:
    void OnStart() override;
    bool DiesAtZero() const override { return true; }
};
