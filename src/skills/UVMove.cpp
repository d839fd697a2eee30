/*
 * Adds frame time times uvSpeed to the texture rectangle's x; the rectangle itself holds the
 * progress, and x is not wrapped here.
 */
#include "skills/UVMove.h"

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/ui/UITexture.h"

void UVMove::Configure(const platform::Settings& s) {
    uvSpeed = s.GetFloat("uvSpeed", uvSpeed);
}

void UVMove::Update() {
    if (auto* t = GetGameObject().GetComponent<platform::UITexture>()) {
        glm::vec4 uv = t->GetUvRect();
        uv.x += GetEngine().GetTime().DeltaTime() * uvSpeed;
        t->SetUvRect(uv);
    }
}
