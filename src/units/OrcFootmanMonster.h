#pragma once

#include <string_view>

#include "battle/MonsterBase.h"

// The orc footman: the shared behaviour, with a fire effect at its blow; it dies at exactly 0
// blood.
class OrcFootmanMonster : public MonsterBase {
public:
    static constexpr std::string_view ClassName = "OrcFootmanMonster";

    OrcFootmanMonster() : MonsterBase("OrcFootman", "FireDamage1") {}

protected:
    bool DiesAtZero() const override { return true; }
};
