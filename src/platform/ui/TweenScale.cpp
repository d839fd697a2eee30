/*
 * Scales an object between two local sizes, blending each axis by the same eased factor.
 */
#include "platform/ui/TweenScale.h"

#include "platform/object/GameObject.h"
#include "platform/object/Settings.h"

namespace platform {

void TweenScale::Configure(const Settings& settings) {
    UITween::Configure(settings);
    mFrom = settings.GetVec3("from", mFrom);
    mTo = settings.GetVec3("to", mTo);
}

void TweenScale::Apply(float f, bool isEnd) {
    // From 1 to 2, a factor of 1.1 gives 2.1, as nothing here clamps it; the finished end sets mTo
    // exactly.
    GetTransform().SetLocalScale(isEnd && f == 1.0f ? mTo : mFrom + (mTo - mFrom) * f);
}

TweenScale* TweenScale::Begin(GameObject& object, float duration, const glm::vec3& to) {
    auto* tween = object.GetComponent<TweenScale>();
    if (!tween) {
        tween = object.AddComponent<TweenScale>();
    }
    tween->mFrom = object.GetTransform().GetLocalScale();
    tween->mTo = to;
    tween->SetDuration(duration);
    tween->PlayForward();
    tween->ResetToBeginning();
    return tween;
}

} // namespace platform
