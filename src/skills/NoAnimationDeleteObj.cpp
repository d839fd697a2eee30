/*
 * Ties an effect object's life to its sprite animation through a callback on the animator, which
 * may sit on a child.
 */
#include "skills/NoAnimationDeleteObj.h"

#include "platform/Engine.h"
#include "platform/anim/SpriteAnimator.h"

void NoAnimationDeleteObj::Start() {
    auto* animator = GetGameObject().GetComponentInChildren<platform::SpriteAnimator>(true);
    if (!animator) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    // The callback captures a weak handle instead of this, because the object may already be gone
    // when it runs.
    platform::Weak<platform::GameObject> self = GetGameObject().GetWeak();
    animator->AnimationCompleted = [self](platform::SpriteAnimator&,
                                          const platform::AnimationClip&) {
        if (platform::GameObject* o = self.Get()) {
            o->GetEngine().Destroy(o);
        }
    };
}
