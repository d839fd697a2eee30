/*
 * Lowers its object by speed times the frame time and destroys it once mTime passes one second.
 */
#include "battle/FallingStoneMove.h"

#include "platform/Engine.h"

void FallingStoneMove::Update() {
    float dt = GetEngine().GetTime().DeltaTime();
    glm::vec3 p = GetTransform().GetPosition();
    GetTransform().SetPosition({p.x, p.y - speed * dt, p.z});
    mTime += dt;
    if (mTime > 1.0f) {
        GetEngine().Destroy(&GetGameObject());
    }
}
