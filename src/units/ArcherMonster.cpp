#include "units/ArcherMonster.h"

#include "units/FarAttack.h"

void ArcherMonster::AttackLogic() {
    // A player's arrow is turned to fly towards the enemy castle; it moves along its own +x.
    FarAttack::Launch(*this, "Bullet/ArcherBullet", "ArcherShoot", mMonsterConfig.isActor, false);
    MonsterBase::AttackLogic();
}
