#include "battle/AttackEffect.h"

#include "platform/anim/SpriteAnimator.h"

void AttackEffect::Start() {
    auto* animator = GetGameObject().GetComponentInChildren<platform::SpriteAnimator>(true);
    if (!animator) {
        Hide();
        return;
    }
    platform::Weak<AttackEffect> self = GetWeak<AttackEffect>();
    animator->AnimationCompleted = [self](platform::SpriteAnimator&,
                                          const platform::AnimationClip&) {
        if (AttackEffect* e = self.Get()) {
            e->Hide();
        }
    };
}

void AttackEffect::Replay() {
    GetGameObject().SetActive(true);
    auto* animator = GetGameObject().GetComponentInChildren<platform::SpriteAnimator>(true);
    if (animator && animator->CurrentClip()) {
        animator->PlayFromStart(animator->CurrentClip()->name);
    }
}

void AttackEffect::Hide() {
    GetGameObject().SetActive(false);
}
