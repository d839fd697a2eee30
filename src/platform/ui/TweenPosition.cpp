/*
 * Slides an object between two local positions, with Begin as the one-call way to start from
 * wherever it stands.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/object/GameObject.h"
#include "platform/object/Settings.h"

namespace platform {

void TweenPosition::Configure(const Settings& settings) {
    UITween::Configure(settings);
    mFrom = settings.GetVec3("from", mFrom);
    mTo = settings.GetVec3("to", mTo);
}

void TweenPosition::Apply(float f, bool isEnd) {
    // From x 10 to 30, a factor of 0.25 gives 15. The finished end uses mTo itself, so rounding
    // cannot leave it slightly off.
    GetTransform().SetLocalPosition(isEnd && f == 1.0f ? mTo : mFrom + (mTo - mFrom) * f);
}

TweenPosition* TweenPosition::Begin(GameObject& object, float duration, const glm::vec3& to) {
    auto* tween = object.GetComponent<TweenPosition>();
    if (!tween) {
        tween = object.AddComponent<TweenPosition>();
    }
    tween->mFrom = object.GetTransform().GetLocalPosition();
    tween->mTo = to;
    tween->SetDuration(duration);
    tween->PlayForward();
    tween->ResetToBeginning();
    return tween;
}

} // namespace platform
