#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

// A pop on one widget: it grows past its target scale by LargePercent, then settles back to
// EndScale and removes itself. Started by StartToDoAnimation, which a layout binds to its own
// control or event.
//
// Settings (set in the layout): CostTime, StartScale, EndScale ("x y z"), LargePercent,
// DelayTime, OutSpeed, InSpeed.
class InOutAnimation : public platform::Component {
public:
    void Configure(const platform::Settings& settings) override;
    void Update() override;

    void StartToDoAnimation();

    float CostTime = 1.0f;
    glm::vec3 StartScale{0.0f};
    glm::vec3 EndScale{1.0f};
    float LargePercent = 0.0f;
    float DelayTime = 0.0f;
    float OutSpeed = 1.0f;
    float InSpeed = 1.0f;

    float _mTime = 0.0f;
    float _scalePerFrameX = 0.0f;
    float _scalePerFrameY = 0.0f;
    float _maxX = 0.0f;
    int _state = 0; // 0 growing, 1 shrinking
    bool _isOver = false;
    bool _isStart = false;
};
