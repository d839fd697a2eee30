/*
 * Scrolls a sprite's texture by moving its offset each frame along the axes switched on. Configure
 * takes the switches and speeds from the settings, Start finds the renderer, and Update does
 * nothing without one.
 */
#include "skills/ParticleOffset.h"

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/render/SpriteRenderer.h"

void ParticleOffset::Configure(const platform::Settings& s) {
    // The current value is handed in as the fallback, so a setting left out keeps the default.
    IsHorizontal = s.GetBool("isHorizontal", IsHorizontal);
    IsVertical = s.GetBool("isVertical", IsVertical);
    HorizontalSpeed = s.GetFloat("horizontalSpeed", HorizontalSpeed);
    VerticalSpeed = s.GetFloat("verticalSpeed", VerticalSpeed);
}

void ParticleOffset::Start() {
    if (auto* r = GetGameObject().GetComponent<platform::SpriteRenderer>()) {
        offset = r->GetWeak<platform::SpriteRenderer>();
    }
}

void ParticleOffset::Update() {
    platform::SpriteRenderer* r = offset.Get();
    if (!r) {
        return;
    }
    float dt = GetEngine().GetTime().DeltaTime();
    // Starts from the renderer's own offset, so an axis switched off keeps its value. At a speed
    // of 0.5, a frame of 0.02 s adds 0.01.
    glm::vec2 o = r->GetTextureOffset();
    if (IsHorizontal) {
        o.x += dt * HorizontalSpeed;
    }
    if (IsVertical) {
        o.y += dt * VerticalSpeed;
    }
    r->SetTextureOffset(o);
}
