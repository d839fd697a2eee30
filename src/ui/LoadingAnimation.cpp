/*
 * Steps the anchor's x offset each frame at a speed fixed in Awake, so the settings must be in
 * place before then.
 */
#include "ui/LoadingAnimation.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/ui/UIAnchor.h"

void LoadingAnimation::Configure(const platform::Settings& s) {
    time = s.GetFloat("time", time);
    xFrom = s.GetFloat("xFrom", xFrom);
    xTo = s.GetFloat("xTo", xTo);
}

void LoadingAnimation::Awake() {
    // From 0 to 600 in 3 seconds gives 200 units per second.
    _speed = time > 0.0f ? std::abs((std::abs(xTo) - std::abs(xFrom)) / time) : 0.0f;
}

void LoadingAnimation::Update() {
    auto* anchor = GetComponent<platform::UIAnchor>();
    if (!anchor) {
        return;
    }
    float dt = GetEngine().GetTime().DeltaTime();
    // Movement goes on from the anchor's current offset; xFrom only feeds the speed.
    glm::vec2 offset = anchor->GetRelativeOffset();
    // No time at all: it stands at its end at once.
    if (time > 0.0f && xTo > offset.x + dt * _speed) {
        offset.x += dt * _speed;
    } else {
        // Also taken when the next step would reach or pass xTo, so the offset ends exactly there.
        offset.x = xTo;
    }
    anchor->SetRelativeOffset(offset);
}
