/*
 * Switches an attack effect on and off by alpha alone: Start records each picture's alpha before
 * this class changes it, the animator's completion handler fades the pictures out, and Replay
 * restores the recorded alphas and restarts the current clip.
 */
#include "battle/AttackEffect.h"

#include "platform/anim/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"

void AttackEffect::Start() {
    for (platform::SpriteRenderer* r :
         GetGameObject().GetComponentsInChildren<platform::SpriteRenderer>(true)) {
        mPictures.push_back({r->GetWeak<platform::SpriteRenderer>(), r->GetColor().a});
    }
    auto* animator = GetGameObject().GetComponentInChildren<platform::SpriteAnimator>(true);
    if (!animator) {
        Show(false);
        return;
    }
    mAnimator = animator->GetWeak<platform::SpriteAnimator>();
    platform::Weak<AttackEffect> self = GetWeak<AttackEffect>();
    // The handler holds a weak reference, so a clip that completes after this component is gone
    // finds nothing to hide.
    animator->AnimationCompleted = [self](platform::SpriteAnimator&,
                                          const platform::AnimationClip&) {
        if (AttackEffect* e = self.Get()) {
            e->Show(false);
        }
    };
}

void AttackEffect::Replay() {
    Show(true);
    platform::SpriteAnimator* animator = mAnimator.Get();
    if (animator && animator->CurrentClip()) {
        animator->PlayFromStart(animator->CurrentClip()->name);
    }
}

void AttackEffect::Show(bool on) {
    mShowing = on;
    for (const Picture& p : mPictures) {
        if (platform::SpriteRenderer* r = p.renderer.Get()) {
            r->SetAlpha(on ? p.alpha : 0.0f);
        }
    }
}
