#pragma once

#include <string_view>

#include "battle/MonsterBase.h"

// The devil spider: the shared behaviour (fast, no attack effect).
class SpiderMonster : public MonsterBase {
public:
    static constexpr std::string_view ClassName = "SpiderMonster";

    SpiderMonster() : MonsterBase("Spider", "") {}
};
