#pragma once

#include <string_view>

#include "battle/MonsterBase.h"

// The human ninja: the shared behaviour (fast, no attack effect).
class NinjaMonster : public MonsterBase {
public:
    static constexpr std::string_view ClassName = "NinjaMonster";

    NinjaMonster() : MonsterBase("Ninja", "") {}
};
