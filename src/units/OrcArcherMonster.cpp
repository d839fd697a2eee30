#include "units/OrcArcherMonster.h"

#include "units/FarAttack.h"

void OrcArcherMonster::AttackLogic() {
    FarAttack::Launch(*this, "Bullet/OrcArcherBullet", "OrcArcherShoot", !mMonsterConfig.isActor,
                      true);
    MonsterBase::AttackLogic();
}
