/*
 * Jitters an object around the local position captured in OnBegin, and puts it back on completion,
 * stop or destruction.
 */
#include "platform/fx/ShakePosition.h"

#include "platform/Engine.h"
#include "platform/object/Settings.h"

namespace platform {

void ShakePosition::Configure(const Settings& s) {
    SceneTween::Configure(s);
    mAmount = s.GetVec3("amount", mAmount);
}

ShakePosition* ShakePosition::Begin(GameObject& object, const glm::vec3& amount, float time) {
    for (ShakePosition* running : object.GetComponents<ShakePosition>()) {
        running->Stop();
    }
    auto* shake = object.AddComponent<ShakePosition>();
    shake->SetAmount(amount);
    shake->SetTime(time);
    return shake;
}

void ShakePosition::OnBegin() {
    mOrigin = GetTransform().GetLocalPosition();
    // Seeded by the instance id: the same run shakes the same way.
    mNoise = static_cast<uint32_t>(GetInstanceId() * 2654435761u) | 1u;
}

// The state must not be 0, or xorshift would yield 0 forever; the seed's lowest bit is set for
// that reason. The top 24 bits, divided by 2^23, give 0 to just under 2, then shifted down by 1.
float ShakePosition::NextUnit() {
    // xorshift32
    mNoise ^= mNoise << 13;
    mNoise ^= mNoise >> 17;
    mNoise ^= mNoise << 5;
    return static_cast<float>(mNoise >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void ShakePosition::Apply(float fraction) {
    if (fraction >= 1.0f) {
        GetTransform().SetLocalPosition(mOrigin);
        return;
    }
    float left = 1.0f - fraction;
    glm::vec3 offset(NextUnit(), NextUnit(), NextUnit());
    GetTransform().SetLocalPosition(mOrigin + offset * mAmount * left);
}

void ShakePosition::OnStop() {
    GetTransform().SetLocalPosition(mOrigin);
}

void ShakePosition::OnDestroy() {
    // Covers removal in mid-shake without Stop. Before the tween has begun, mOrigin is not yet
    // captured and must not be applied.
    if (IsRunning() && HasBegun()) {
        GetTransform().SetLocalPosition(mOrigin);
    }
}

} // namespace platform
