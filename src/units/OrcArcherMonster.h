#pragma once

#include <string_view>

#include "battle/MonsterBase.h"

// The orc archer: as the human archer, but its arrow art points the other way, so the arrow
// flies along its own -x and an enemy's arrow is the one turned.
class OrcArcherMonster : public MonsterBase {
public:
    static constexpr std::string_view ClassName = "OrcArcherMonster";

    // Lets the kept arrow go as well.
    void OnDestory() override;

    OrcArcherMonster() : MonsterBase("OrcArcher", "") {}

protected:
    void AttackLogic() override;

private:
    // The arrow kept for the next shot.
    platform::Weak<platform::GameObject> mArrow;
};
