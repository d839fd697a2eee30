#include "units/FarAttack.h"

#include "battle/BattleLayers.h"
#include "battle/MonsterBase.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"

void FarAttack::EnemyTag(const std::string& enemyTag) {
    mEnemyTag = enemyTag;
    mIsStart = true;
}

void FarAttack::Update() {
    if (!mIsStart || mRemoved) {
        return;
    }
    float dt = GetEngine().GetTime().DeltaTime();
    mTime += dt;
    GetTransform().Translate(glm::vec3(isOpposite ? -1.0f : 1.0f, -0.05f, 0.0f) * Speed * dt,
                             platform::Space::Self);
    if (mTime > LifeTime) {
        Remove();
    }
}

void FarAttack::OnTriggerEnter(platform::BoxCollider& other) {
    if (mIsStart && !mRemoved && other.GetGameObject().GetTag() == mEnemyTag) {
        Remove();
    }
}

void FarAttack::Remove() {
    mRemoved = true;
    GetEngine().Destroy(&GetGameObject());
}

FarAttack* FarAttack::Launch(MonsterBase& shooter, std::string_view templatePath,
                             std::string_view shootPoint, bool turn, bool opposite) {
    platform::Engine& engine = shooter.GetEngine();
    platform::GameObject* arrow = engine.Instantiate(templatePath);
    if (!arrow) {
        return nullptr;
    }
    platform::Transform& t = arrow->GetTransform();
    if (turn) {
        glm::vec3 e = t.GetEulerAngles();
        t.SetEulerAngles(glm::vec3(e.x, -180.0f, e.z));
    }
    if (platform::GameObject* at = shooter.GetGameObject().FindChild(shootPoint)) {
        t.SetPosition(at->GetTransform().GetPosition());
    } else {
        t.SetPosition(shooter.GetTransform().GetPosition());
    }
    BattleLayers::PutOnSide(*arrow, shooter.GetMonsterConfig().isActor);
    auto* fa = arrow->AddComponent<FarAttack>();
    if (opposite) {
        fa->SetOpposite();
    }
    fa->EnemyTag(shooter.GetMonsterConfig().EnemyTag);
    return fa;
}
