/*
 * Moves and fades a label over a world position for a limited time, then destroys its object. Show
 * and SetTarget set up the life and the position to follow; Animate advances the age and calls
 * Place, which derives alpha and position from that age alone. Place can therefore run repeatedly
 * without speeding anything up.
 */
#include "platform/ui/UIFloatingText.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/render/Camera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"

namespace platform {

void UIFloatingText::Configure(const Settings& settings) {
    mLifetime = std::max(settings.GetFloat("lifetime", mLifetime), 0.0f);
    mRise = settings.GetFloat("riseDistance", mRise);
    mFadeFraction = std::clamp(settings.GetFloat("fadeFraction", mFadeFraction), 0.0f, 1.0f);
    mWorldOffset = settings.GetVec3("worldOffset", mWorldOffset);
    mPixelOffset = settings.GetVec2("pixelOffset", mPixelOffset);
    mRealTime = settings.GetBool("realTime", mRealTime);
}

void UIFloatingText::Show(const std::string& text, const glm::vec4& color, float seconds) {
    if (UILabel* label = GetLabel()) {
        label->SetText(text);
        label->SetColor(color);
    }
    // The fade multiplies this stored alpha, not the label's present one, so repeated passes do
    // not compound.
    mBaseAlpha = color.a;
    mLifetime = std::max(seconds, 0.0f);
    mAge = 0.0f;
    mDone = false;
    Place();
}

void UIFloatingText::SetTarget(GameObject* target) {
    mTarget = target ? target->GetWeak() : Weak<GameObject>();
    if (target) {
        // Recorded at once so that a target that dies before the next pass still leaves a place
        // for the text. Passing null keeps the earlier position.
        mLastTarget = target->GetTransform().GetPosition();
        mHasLastTarget = true;
    }
    Place();
}

UILabel* UIFloatingText::GetLabel() const {
    if (auto* label = GetComponent<UILabel>()) {
        return label;
    }
    return GetGameObject().GetComponentInChildren<UILabel>(true);
}

void UIFloatingText::Place() {
    // A lifetime of 0 counts as fully lived, which also avoids dividing by zero.
    float life = mLifetime > 0.0f ? std::clamp(mAge / mLifetime, 0.0f, 1.0f) : 1.0f;
    if (UILabel* label = GetLabel()) {
        float fadeStart = 1.0f - mFadeFraction;
        float fade = 1.0f;
        // With fadeFraction 0.5 and a lifetime of 2 s, fading starts at 1 s; at 1.5 s life is 0.75
        // and fade is 1 - 0.25 / 0.5 = 0.5.
        if (mFadeFraction > 0.0f && life > fadeStart) {
            fade = std::clamp(1.0f - (life - fadeStart) / mFadeFraction, 0.0f, 1.0f);
        }
        label->SetAlpha(mBaseAlpha * fade);
    }

    if (GameObject* target = mTarget.Get()) {
        mLastTarget = target->GetTransform().GetPosition();
        mHasLastTarget = true;
    }
    UIRoot* root = GetGameObject().GetComponentInParent<UIRoot>();
    Camera* camera = UIRoot::FindWorldCamera(GetEngine());
    // The alpha is already set by now, so a text that cannot be placed stays where it is but still
    // fades and expires.
    if (!mHasLastTarget || !root || !camera) {
        return;
    }
    const Screen& screen = GetEngine().GetScreen();
    glm::vec2 onScreen = camera->WorldToScreen(mLastTarget + mWorldOffset, screen);
    // The rise is added in design space, so it looks the same at any camera distance: with a rise
    // of 60, half a life lifts the text by 30.
    glm::vec2 ui = root->ScreenToUi(onScreen) + mPixelOffset + glm::vec2(0.0f, mRise * life);
    root->PlaceAtUi(GetGameObject(), ui);
}

void UIFloatingText::Animate() {
    if (mDone) {
        return;
    }
    const Time& time = GetEngine().GetTime();
    mAge += mRealTime ? time.UnscaledDeltaTime() : time.DeltaTime();
    Place();
    if (mAge >= mLifetime) {
        // Later passes return early, so destruction is requested once per life.
        mDone = true;
        GetEngine().Destroy(&GetGameObject());
    }
}

} // namespace platform
