/*
 * Works the texture offset out afresh from total game time instead of adding to it, so uneven
 * frames cause no drift; the offset is not wrapped to 0..1.
 */
#include "skills/UVAnimation.h"

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/render/SpriteRenderer.h"

void UVAnimation::Configure(const platform::Settings& s) {
    scrollSpeed = s.GetFloat("scrollSpeed", scrollSpeed);
}

void UVAnimation::Update() {
    offset = static_cast<float>(GetEngine().GetTime().GameTime()) * scrollSpeed;
    if (auto* r = GetGameObject().GetComponent<platform::SpriteRenderer>()) {
        r->SetTextureOffset({offset, 0.0f});
    }
}
