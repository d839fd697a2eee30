/*
 * Fires the kept arrow before the shared attack step, and on destruction releases it, if it still
 * exists, ahead of the base class's own cleanup.
 */
#include "units/OrcArcherMonster.h"

#include "platform/Engine.h"
#include "units/FarAttack.h"

void OrcArcherMonster::AttackLogic() {
    FarAttack::Launch(*this, mArrow, "Bullet/OrcArcherBullet", "OrcArcherShoot",
                      !mMonsterConfig.isActor, true);
    MonsterBase::AttackLogic();
}

void OrcArcherMonster::OnDestory() {
    if (platform::GameObject* arrow = mArrow.Get()) {
        if (auto* fa = arrow->GetComponent<FarAttack>()) {
            fa->Release();
        }
    }
    MonsterBase::OnDestory();
}
