/*
 * Adds the frame time to the texture rectangle's y, so the progress lives in the rectangle itself.
 */
#include "skills/uvmove.h"

#include "platform/Engine.h"
#include "platform/ui/UITexture.h"

void uvmove::Update() {
    if (auto* t = GetGameObject().GetComponent<platform::UITexture>()) {
        glm::vec4 uv = t->GetUvRect();
        uv.y += GetEngine().GetTime().DeltaTime();
        t->SetUvRect(uv);
    }
}
