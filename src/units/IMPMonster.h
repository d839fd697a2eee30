#pragma once

#include <string_view>

#include "battle/MonsterBase.h"

// The devil imp: the shared behaviour, with its attack effect.
class IMPMonster : public MonsterBase {
public:
    static constexpr std::string_view ClassName = "IMPMonster";

    IMPMonster() : MonsterBase("IMP", "IMPParticle") {}
};
