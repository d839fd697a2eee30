/*
 * Moves an object along a straight line, with an easing curve setting the pace. The base class
 * drives it: OnBegin records the start once, then Apply places the object for each fraction.
 */
#include "platform/fx/MoveTo.h"

#include <string>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"

namespace platform {

void MoveTo::Configure(const Settings& s) {
    SceneTween::Configure(s);
    mTo = s.GetVec3("to", mTo);
    mIsLocal = s.GetBool("isLocal", mIsLocal);
    if (auto name = s.Find("easeType")) {
        if (auto ease = ParseEaseType(*name)) {
            mEase = *ease;
        } else {
            Log::Error(s.Source() + ": unknown easeType \"" + *name + "\", moving linearly");
        }
    }
}

MoveTo* MoveTo::Begin(GameObject& object, const glm::vec3& to, float time, EaseType ease) {
    // Two moves on one object would both write its position, so earlier ones end first.
    for (MoveTo* running : object.GetComponents<MoveTo>()) {
        running->Stop();
    }
    auto* move = object.AddComponent<MoveTo>();
    move->SetTarget(to);
    move->SetTime(time);
    move->SetEaseType(ease);
    return move;
}

glm::vec3 MoveTo::Place() const {
    return mIsLocal ? GetTransform().GetLocalPosition() : GetTransform().GetPosition();
}

void MoveTo::Place(const glm::vec3& p) {
    if (mIsLocal) {
        GetTransform().SetLocalPosition(p);
    } else {
        GetTransform().SetPosition(p);
    }
}

void MoveTo::OnBegin() {
    // Read only now, so movement during the delay is taken into account.
    mFrom = Place();
}

void MoveTo::Apply(float fraction) {
    // The end is assigned directly, since the sum could miss mTo by a rounding error.
    Place(fraction >= 1.0f ? mTo : mFrom + (mTo - mFrom) * Ease(mEase, fraction));
}

} // namespace platform
