#pragma once

#include <string_view>

#include "battle/MonsterBase.h"

// The rider a shot-down vulture drops: the shared behaviour.
class OrcVultureHumanMonster : public MonsterBase {
public:
    static constexpr std::string_view ClassName = "OrcVultureHumanMonster";

    OrcVultureHumanMonster() : MonsterBase("OrcVultureHuman", "") {}
};
