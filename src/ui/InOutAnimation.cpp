/*
 * Scales a widget in two phases, driven by Update once StartToDoAnimation has set the start scale,
 * the peak and the rates. Configure must come before that call, since the rates are computed from
 * the settings there. The x scale alone decides when each phase ends; y follows at its own rate.
 */
#include "ui/InOutAnimation.h"

#include "platform/Engine.h"
#include "platform/object/Settings.h"

void InOutAnimation::Configure(const platform::Settings& s) {
    CostTime = s.GetFloat("CostTime", CostTime);
    StartScale = s.GetVec3("StartScale", StartScale);
    EndScale = s.GetVec3("EndScale", EndScale);
    LargePercent = s.GetFloat("LargePercent", LargePercent);
    DelayTime = s.GetFloat("DelayTime", DelayTime);
    OutSpeed = s.GetFloat("OutSpeed", OutSpeed);
    InSpeed = s.GetFloat("InSpeed", InSpeed);
}

void InOutAnimation::StartToDoAnimation() {
    GetTransform().SetLocalScale(StartScale);
    _state = 0;
    // With a start of 0, an end of 1 and LargePercent 0.2 the peak is 1.2, and a CostTime of 0.5
    // gives a rate of 2.4 per second before OutSpeed.
    _maxX = (EndScale.x - StartScale.x) * (LargePercent + 1.0f);
    // A zero cost time would make the rates infinite; it pops at once instead.
    float cost = CostTime > 0.0f ? CostTime : 1e-6f;
    _scalePerFrameX = _maxX / cost;
    _scalePerFrameY = (EndScale.y - StartScale.y) * (LargePercent + 1.0f) / cost;
    _isStart = true;
}

void InOutAnimation::Update() {
    if (!_isStart || _isOver) {
        return;
    }
    const platform::Time& time = GetEngine().GetTime();
    // The clock adds the game clock itself each frame, not the frame time, so the delay
    // ends within the first frames.
    _mTime += static_cast<float>(time.GameTime());
    if (!(_mTime - DelayTime > 0.0001f)) {
        return;
    }
    float dt = time.DeltaTime();
    glm::vec3 scale = GetTransform().GetLocalScale();
    if (_state == 0) {
        if (scale.x >= _maxX) {
            _state = 1;
            return;
        }
        scale.x += _scalePerFrameX * dt * OutSpeed;
        scale.y += _scalePerFrameY * dt * OutSpeed;
        scale.z = 1.0f;
        GetTransform().SetLocalScale(scale);
        return;
    }
    if (scale.x <= EndScale.x) {
        // Setting EndScale outright removes the overshoot of the last step in x and any difference
        // left in y.
        GetTransform().SetLocalScale(EndScale);
        _isOver = true;
        GetEngine().Destroy(this);
        return;
    }
    scale.x -= _scalePerFrameX * dt * InSpeed;
    scale.y -= _scalePerFrameY * dt * InSpeed;
    scale.z = 1.0f;
    GetTransform().SetLocalScale(scale);
}
