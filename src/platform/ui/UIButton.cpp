/*
 * Maps the button's interaction state to a sprite name and a press scale, and runs its click
 * events. Bind finds the sprite to drive, either a UISprite or a SpriteRenderer, and Refresh
 * writes the present state to it. State changes, the name setters and enabling all end in Refresh,
 * so a new path that alters what is shown must call it too. Taps and calls from code share Click.
 */
#include "platform/ui/UIButton.h"

#include "platform/object/GameObject.h"
#include "platform/object/Settings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace platform {

// Stores values without touching the target; Awake applies them. The target path is read only
// while Bind searches, so changing it after a target was found has no effect by itself.
void UIButton::Configure(const Settings& settings) {
    mNormalSprite = settings.GetString("normalSprite", mNormalSprite);
    mHoverSprite = settings.GetString("hoverSprite", mHoverSprite);
    mPressedSprite = settings.GetString("pressedSprite", mPressedSprite);
    mDisabledSprite = settings.GetString("disabledSprite", mDisabledSprite);
    mIsEnabled = settings.GetBool("isEnabled", mIsEnabled);
    mPressScale = settings.GetFloat("pressScale", mPressScale);
    mTargetPath = settings.GetString("target", mTargetPath);
}

void UIButton::Awake() {
    Bind();
    Refresh();
}

void UIButton::Bind() {
    FindTarget();
    if (UISprite* target = mTarget.Get()) {
        // Touches reach the button through the widget they hit, so its sprite has to take part in
        // hit tests.
        target->SetHitTestable(true);
        // Must happen before Refresh first writes a state's sprite, or the name taken as normal
        // could be that of another state.
        if (mNormalSprite.empty()) {
            mNormalSprite = target->GetSpriteName();
        }
    } else if (SpriteRenderer* world = mWorldTarget.Get(); world && mNormalSprite.empty()) {
        mNormalSprite = world->GetSprite();
    }
}

// Tries the target path, the button's own sprite, then the "Background" child; a path that leads
// to no UISprite falls through to the next choice. The SpriteRenderer is considered only with no
// UIRoot above. If nothing is found both handles stay empty, which makes Refresh search again.
void UIButton::FindTarget() {
    GameObject& self = GetGameObject();
    UISprite* sprite = nullptr;
    if (!mTargetPath.empty()) {
        if (GameObject* child = self.FindChild(mTargetPath)) {
            sprite = child->GetComponent<UISprite>();
        }
    }
    if (!sprite) {
        sprite = self.GetComponent<UISprite>();
    }
    if (!sprite) {
        if (GameObject* child = self.FindChild("Background")) {
            sprite = child->GetComponent<UISprite>();
        }
    }
    if (sprite) {
        mTarget = sprite->GetWeak<UISprite>();
        return;
    }
    if (!self.GetComponentInParent<UIRoot>()) {
        if (auto* world = self.GetComponent<SpriteRenderer>()) {
            mWorldTarget = world->GetWeak<SpriteRenderer>();
        }
    }
}

bool UIButton::AcceptsTouches() const {
    return mIsEnabled && IsActiveAndEnabled();
}

void UIButton::AddClick(ClickEvent event) {
    if (event) {
        mClicks.push_back(std::move(event));
    }
}

void UIButton::Click() {
    if (!mIsEnabled || !IsAlive()) {
        return;
    }
    // A copy: an event may add or clear events, or close the panel the button is on.
    auto events = mClicks;
    // A handler may destroy the button. The weak handle is checked after each event so that the
    // loop stops before using *this again; the copied list is local and outlives the button.
    auto self = GetWeak<UIButton>();
    for (auto& e : events) {
        e.Invoke(*this, "OnClick");
        if (!self) {
            break;
        }
    }
}

void UIButton::OnClick() {
    Click();
}

void UIButton::SetButtonEnabled(bool enabled) {
    if (mIsEnabled == enabled) {
        return;
    }
    mIsEnabled = enabled;
    Refresh();
}

// The order is the priority: disabled hides a press, and a press hides the hover that usually
// comes with it.
UIButtonState UIButton::GetState() const {
    if (!mIsEnabled) {
        return UIButtonState::Disabled;
    }
    if (IsPressed()) {
        return UIButtonState::Pressed;
    }
    if (IsHovered()) {
        return UIButtonState::Hover;
    }
    return UIButtonState::Normal;
}

// Returns a reference to one of the name members, so it must not be kept across a call that
// changes that name.
const std::string& UIButton::GetShownSprite() const {
    const std::string* name = &mNormalSprite;
    switch (GetState()) {
    case UIButtonState::Normal:
        break;
    case UIButtonState::Hover:
        name = &mHoverSprite;
        break;
    case UIButtonState::Pressed:
        name = &mPressedSprite;
        break;
    case UIButtonState::Disabled:
        name = &mDisabledSprite;
        break;
    }
    return name->empty() ? mNormalSprite : *name;
}

// Like the other name setters, this refreshes at once, so a button already in the matching state
// changes its picture without waiting for a touch.
void UIButton::SetNormalSprite(std::string name) {
    mNormalSprite = std::move(name);
    Refresh();
}

void UIButton::SetHoverSprite(std::string name) {
    mHoverSprite = std::move(name);
    Refresh();
}

void UIButton::SetPressedSprite(std::string name) {
    mPressedSprite = std::move(name);
    Refresh();
}

void UIButton::SetDisabledSprite(std::string name) {
    mDisabledSprite = std::move(name);
    Refresh();
}

UISprite* UIButton::GetTargetSprite() const {
    return mTarget.Get();
}

// The new sprite receives the button's own names; its present picture is adopted only if the
// normal name is still empty and Bind runs. Passing null drops the handle, and with no world
// target the Refresh below searches again.
void UIButton::SetTargetSprite(UISprite* sprite) {
    mTarget = sprite ? sprite->GetWeak<UISprite>() : Weak<UISprite>();
    if (sprite) {
        sprite->SetHitTestable(true);
    }
    Refresh();
}

void UIButton::OnStateChanged() {
    Refresh();
}

void UIButton::Refresh() {
    if (!mTarget && !mWorldTarget) {
        Bind(); // added before its sprite: look again now that the object may have one
    }
    const std::string& shown = GetShownSprite();
    // With no name to show, the target keeps whatever sprite it has.
    if (!shown.empty()) {
        if (UISprite* target = mTarget.Get()) {
            target->SetSpriteName(shown);
        } else if (SpriteRenderer* world = mWorldTarget.Get()) {
            world->SetSprite(shown);
        }
    }
    Transform& t = GetTransform();
    bool press = GetState() == UIButtonState::Pressed && mPressScale != 1.0f;
    // mScaled lets the rest scale be taken once per press. Without it, a second Refresh during a
    // press at scale 0.9 would shrink the object to 0.81 and lose the size to return to.
    if (press && !mScaled) {
        mRestScale = t.GetLocalScale();
        t.SetLocalScale(mRestScale * mPressScale);
        mScaled = true;
    } else if (!press && mScaled) {
        t.SetLocalScale(mRestScale);
        mScaled = false;
    }
}

} // namespace platform
