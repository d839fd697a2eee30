/*
 * Fades whichever target its object carries, reading and writing the alpha through one pair of
 * helpers that Begin and Apply share.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/object/GameObject.h"
#include "platform/object/Settings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

namespace platform {

void TweenAlpha::Configure(const Settings& settings) {
    UITween::Configure(settings);
    mFrom = settings.GetFloat("from", mFrom);
    mTo = settings.GetFloat("to", mTo);
}

float TweenAlpha::GetCurrentAlpha() const {
    // The search order must match SetCurrentAlpha, or Begin would read its start from one
    // component and fade another.
    if (auto* panel = GetComponent<UIPanel>()) {
        return panel->GetAlpha();
    }
    if (auto* widget = GetComponent<UIWidget>()) {
        return widget->GetAlpha();
    }
    if (auto* sprite = GetComponent<SpriteRenderer>()) {
        return sprite->GetColor().a;
    }
    return 1.0f;
}

void TweenAlpha::SetCurrentAlpha(float alpha) {
    if (auto* panel = GetComponent<UIPanel>()) {
        panel->SetAlpha(alpha);
    } else if (auto* widget = GetComponent<UIWidget>()) {
        // An eased factor outside 0 to 1 can overshoot, so widget and sprite values are clamped
        // here; the panel gets the raw value.
        widget->SetAlpha(glm::clamp(alpha, 0.0f, 1.0f));
    } else if (auto* sprite = GetComponent<SpriteRenderer>()) {
        sprite->SetAlpha(glm::clamp(alpha, 0.0f, 1.0f));
    }
}

void TweenAlpha::Apply(float f, bool isEnd) {
    SetCurrentAlpha(isEnd && f == 1.0f ? mTo : mFrom + (mTo - mFrom) * f);
}

TweenAlpha* TweenAlpha::Begin(GameObject& object, float duration, float to) {
    auto* tween = object.GetComponent<TweenAlpha>();
    if (!tween) {
        tween = object.AddComponent<TweenAlpha>();
    }
    // Reading the present alpha lets a reused tween interrupted at 0.4 continue from 0.4.
    tween->mFrom = tween->GetCurrentAlpha();
    tween->mTo = to;
    tween->SetDuration(duration);
    tween->PlayForward();
    tween->ResetToBeginning();
    return tween;
}

} // namespace platform
