/*
 * Draws a whole-degree heading and applies it from Explosion's OnNamed hook.
 */
#include "skills/Explosion2.h"

#include "platform/Engine.h"

void Explosion2::OnNamed() {
    float r = static_cast<float>(GetEngine().GetRandom().Range(0, 360));
    GetTransform().SetEulerAngles({0.0f, r, 0.0f});
}
