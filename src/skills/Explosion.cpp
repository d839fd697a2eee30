/*
 * Names, dims and removes an explosion object; Awake sets the name before it calls OnNamed, so a
 * derived class can rely on FxName there.
 */
#include "skills/Explosion.h"

#include "platform/Engine.h"
#include "platform/fx/Light.h"

void Explosion::Awake() {
    platform::GameObject& o = GetGameObject();
    FxName = "FxExplo" + std::to_string(GetEngine().GetTime().FrameCount());
    o.SetName(FxName);
    OnNamed();
}

void Explosion::Start() {
    GetEngine().Destroy(&GetGameObject(), 5.0f);
}

void Explosion::Update() {
    platform::GameObject* child = GetGameObject().FindChild("ExploLight");
    // Looked up anew each frame; a missing child or light merely skips the dimming.
    auto* light = child ? child->GetComponent<platform::Light>() : nullptr;
    if (light) {
        light->SetRange(light->GetRange() - 6.5f * GetEngine().GetTime().DeltaTime());
    }
}
