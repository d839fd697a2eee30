#pragma once

#include <string_view>

#include "battle/MonsterBase.h"

// The human footman: the shared behaviour, with a blade effect at its blow.
class FootmanMonster : public MonsterBase {
public:
    static constexpr std::string_view ClassName = "FootmanMonster";

    FootmanMonster() : MonsterBase("Footman", "BladeParticle") {}
};
