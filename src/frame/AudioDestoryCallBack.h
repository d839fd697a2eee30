#pragma once

#include "platform/object/Component.h"

// On each one-shot sound object: after `time` seconds of game time it frees its slot in the
// audio manager's count (never below 0) and removes its object. A paused game holds it.
class AudioDestoryCallBack : public platform::Component {
public:
    void Start() override { mTime = 0.0f; }
    void Update() override;

    float time = 0.0f;
    float mTime = 0.0f;
};
