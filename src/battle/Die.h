#pragma once

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class SpriteRenderer;
}

// The fade-out of a dead unit: its object rises and fades, and is removed after two seconds.
class Die : public platform::Component {
public:
    void Start() override;
    void Update() override;

    float speed = 2.0f;
    float speedA = 0.5f;

private:
    platform::Weak<platform::SpriteRenderer> mSprite;
    float mTime = 0.0f;
    bool mRemoved = false;
};
