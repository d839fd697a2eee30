#include "units/ArcherMonster.h"

#include "platform/Engine.h"
#include "units/FarAttack.h"

void ArcherMonster::AttackLogic() {
    // A player's arrow is turned to fly towards the enemy castle; it moves along its own +x.
    FarAttack::Launch(*this, mArrow, "Bullet/ArcherBullet", "ArcherShoot", mMonsterConfig.isActor,
                      false);
    MonsterBase::AttackLogic();
}

void ArcherMonster::OnDestory() {
    if (platform::GameObject* arrow = mArrow.Get()) {
        if (auto* fa = arrow->GetComponent<FarAttack>()) {
            fa->Release();
        }
    }
    MonsterBase::OnDestory();
}
