/*
 * Flies arrows that are either kept for reuse or destroyed after one flight. Launch picks or
 * builds one, places it and starts it through EnemyTag; Update moves it, and a timeout or a hit on
 * the target tag leads to Remove. mReusable decides there between hiding and destroying.
 */
#include "units/FarAttack.h"

#include "battle/BattleLayers.h"
#include "battle/MonsterBase.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

void FarAttack::EnemyTag(const std::string& enemyTag) {
    mEnemyTag = enemyTag;
    // Resetting the flags and the clock gives a reused arrow a full flight again.
    mIsStart = true;
    mRemoved = false;
    mTime = 0.0f;
}

void FarAttack::Update() {
    if (!mIsStart || mRemoved) {
        return;
    }
    float dt = GetEngine().GetTime().DeltaTime();
    mTime += dt;
    // Self space makes a turned arrow fly the other way. Half a second at speed 2 covers about 1
    // unit forward and 0.05 down.
    GetTransform().Translate(glm::vec3(isOpposite ? -1.0f : 1.0f, -0.05f, 0.0f) * Speed * dt,
                             platform::Space::Self);
    if (mTime > LifeTime) {
        Remove();
    }
}

void FarAttack::OnTriggerEnter(platform::BoxCollider& other) {
    // The flags keep a hidden arrow or a second contact from removing it again.
    if (mIsStart && !mRemoved && other.GetGameObject().GetTag() == mEnemyTag) {
        Remove();
    }
}

void FarAttack::Remove() {
    mRemoved = true;
    mIsStart = false;
    if (mReusable) {
        Show(false);
    } else {
        GetEngine().Destroy(&GetGameObject());
    }
}

void FarAttack::Show(bool on) {
    if (auto* box = GetGameObject().GetComponent<platform::BoxCollider>()) {
        box->SetEnabled(on);
    }
    if (auto* sprite = GetGameObject().GetComponent<platform::SpriteRenderer>()) {
        sprite->SetAlpha(on ? 1.0f : 0.0f);
    }
}

void FarAttack::Release() {
    // An arrow in flight now gets destroyed by Remove; a hidden one has no later step to do it, so
    // it goes here.
    mReusable = false;
    if (!mIsStart) {
        GetEngine().Destroy(&GetGameObject());
    }
}

FarAttack* FarAttack::Launch(MonsterBase& shooter, platform::Weak<platform::GameObject>& kept,
                             std::string_view templatePath, std::string_view shootPoint, bool turn,
                             bool opposite) {
    platform::GameObject* arrow = kept.Get();
    FarAttack* fa = nullptr;
    FarAttack* keptArrow = arrow ? arrow->GetComponent<FarAttack>() : nullptr;
    if (keptArrow && !keptArrow->IsFlying()) {
        fa = keptArrow;
        fa->Show(true);
    } else {
        // Read before arrow is overwritten: just a shooter with no arrow keeps the new one, so an
        // extra shot does not displace the kept arrow.
        bool keep = arrow == nullptr;
        arrow = shooter.GetEngine().Instantiate(templatePath);
        if (!arrow) {
            return nullptr;
        }
        BattleLayers::PutOnSide(*arrow, shooter.GetMonsterConfig().isActor);
        fa = arrow->AddComponent<FarAttack>();
        if (keep) {
            fa->mReusable = true;
            kept = arrow->GetWeak();
        }
    }
    platform::Transform& t = arrow->GetTransform();
    if (turn) {
        glm::vec3 e = t.GetEulerAngles();
        // The angle is set, not added, so reuse does not turn the arrow back.
        t.SetEulerAngles(glm::vec3(e.x, -180.0f, e.z));
    }
    if (platform::GameObject* at = shooter.GetGameObject().FindChild(shootPoint)) {
        t.SetPosition(at->GetTransform().GetPosition());
    } else {
        t.SetPosition(shooter.GetTransform().GetPosition());
    }
    if (opposite) {
        fa->SetOpposite();
    }
    // Comes last, since it starts the flight and the arrow has to be in place by then.
    fa->EnemyTag(shooter.GetMonsterConfig().EnemyTag);
    return fa;
}
