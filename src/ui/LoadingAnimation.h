#pragma once

#include "platform/object/Component.h"

// Moves its object's screen anchor from xFrom towards xTo over `time` seconds of game time,
// only ever towards larger offsets (the runner along the loading curtain's bar).
//
// Settings (set in the layout): time, xFrom, xTo.
class LoadingAnimation : public platform::Component {
public:
    void Configure(const platform::Settings& settings) override;
    void Awake() override;
    void Update() override;

    // Its click handler does nothing.
    void OnClick() {}

    float time = 1.0f;
    float xFrom = 0.0f;
    float xTo = 0.0f;
    float _speed = 0.0f;
};
