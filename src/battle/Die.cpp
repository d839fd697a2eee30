/*
 * Moves its object upwards in world space and lowers the sprite's alpha each frame, then destroys
 * the object.
 */
#include "battle/Die.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

void Die::Start() {
    if (auto* sprite = GetGameObject().GetComponent<platform::SpriteRenderer>()) {
        mSprite = sprite->GetWeak<platform::SpriteRenderer>();
    }
}

void Die::Update() {
    if (mRemoved) {
        return;
    }
    float dt = GetEngine().GetTime().DeltaTime();
    GetTransform().Translate(glm::vec3(0.0f, speed * dt, 0.0f), platform::Space::World);
    if (platform::SpriteRenderer* sprite = mSprite.Get()) {
        // With the defaults, 0.5 a second takes an alpha of 1 to 0 just as the two seconds end.
        sprite->SetAlpha(sprite->GetColor().a - speedA * dt);
    }
    mTime += dt;
    if (mTime > 2.0f) {
        mRemoved = true;
        GetEngine().Destroy(&GetGameObject());
    }
}
