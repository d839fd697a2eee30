#pragma once

#include <string_view>

#include "battle/MonsterBase.h"

// The human archer: each attack also looses an arrow (decoration: the hit still lands when the
// attack clip ends).
class ArcherMonster : public MonsterBase {
public:
    static constexpr std::string_view ClassName = "ArcherMonster";

    // Lets the kept arrow go as well.
    void OnDestory() override;

    ArcherMonster() : MonsterBase("Archer", "") {}

protected:
    void AttackLogic() override;

private:
    // The arrow kept for the next shot.
    platform::Weak<platform::GameObject> mArrow;
};
