#pragma once

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

class ParticleManager;

// The clock of one particle effect made by ParticleManager: it ages on game time (a pause stops
// it) and asks the manager to remove it on the first frame its age reaches its lifetime.
class ParticleEffect : public platform::Component {
public:
    void Start() override;
    void Update() override;
    // Its object going with its parent unit takes it out of the manager's list too.
    void OnDestroy() override;

    // Removes its object (at the end of the frame).
    void Release();
    void SetManager(platform::Weak<ParticleManager> manager) { mManager = std::move(manager); }

    // Age and lifetime in seconds; -1: not counting, unlimited.
    float mTime = -1.0f;
    float mDuration = -1.0f;

private:
    platform::Weak<ParticleManager> mManager;
};
