/*
 * Holds a checked state, shows or hides one child to match it, and clears the other checked
 * toggles of its group. Configure only stores values; Awake turns the child path into a weak
 * reference and applies the state. Clicks pass through OnClick, which may refuse them, into
 * SetValue, where group clearing and change events happen.
 */
#include "platform/ui/UIToggle.h"

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

namespace platform {

void UIToggle::Configure(const Settings& settings) {
    mValue = settings.GetBool("value", mValue);
    mCheckMarkPath = settings.GetString("checkMark", mCheckMarkPath);
    mGroup = settings.GetInt("group", mGroup);
    mCanBeNone = settings.GetBool("canBeNone", mCanBeNone);
}

void UIToggle::Awake() {
    GameObject& self = GetGameObject();
    // A check mark already assigned is kept, and the path is not looked up.
    if (!mCheckMark && !mCheckMarkPath.empty()) {
        if (GameObject* mark = self.FindChild(mCheckMarkPath)) {
            mCheckMark = mark->GetWeak();
        }
    }
    // The box's own widgets take the touches; without any, those of its other children do.
    auto own = self.GetComponents<UIWidget>();
    for (UIWidget* w : own) {
        w->SetHitTestable(true);
    }
    if (own.empty()) {
        for (const auto& child : self.GetChildren()) {
            if (child.get() != mCheckMark.Get()) {
                for (UIWidget* w : child->GetComponents<UIWidget>()) {
                    w->SetHitTestable(true);
                }
            }
        }
    }
    ShowCheckMark();
}

void UIToggle::SetValue(bool checked, bool notify) {
    if (checked == mValue) {
        // The value is unchanged, but the mark is still brought into line with it.
        ShowCheckMark();
        return;
    }
    mValue = checked;
    ShowCheckMark();
    if (checked && mGroup > 0) {
        UIRoot* root = GetGameObject().GetComponentInParent<UIRoot>();
        std::vector<UIToggle*> others =
            root ? root->GetGameObject().GetComponentsInChildren<UIToggle>(true)
                 : GetEngine().FindComponents<UIToggle>();
        for (UIToggle* other : others) {
            if (other != this && other->mGroup == mGroup && other->mValue &&
                other->GetGameObject().GetComponentInParent<UIRoot>() == root) {
                // Passing false skips the group block in the nested call, so the recursion is one
                // level deep. The cleared toggles run their events before this one runs its own.
                other->SetValue(false, notify);
            }
        }
    }
    if (notify) {
        auto events = mChanges; // an event may add or clear events
        auto self = GetWeak<UIToggle>();
        for (auto& e : events) {
            e(checked);
            // An event may destroy this toggle; the weak reference detects that, and the loop
            // touches only local copies.
            if (!self) {
                break;
            }
        }
    }
}

void UIToggle::AddChange(ChangeEvent event) {
    if (event) {
        mChanges.push_back(std::move(event));
    }
}

GameObject* UIToggle::GetCheckMark() const {
    return mCheckMark.Get();
}

void UIToggle::SetCheckMark(GameObject* checkMark) {
    mCheckMark = checkMark ? checkMark->GetWeak() : Weak<GameObject>();
    ShowCheckMark();
}

void UIToggle::OnClick() {
    // Applies to taps only; SetValue(false) from code can still clear the group.
    if (mValue && mGroup > 0 && !mCanBeNone) {
        return; // the checked box of a group stays checked
    }
    SetValue(!mValue);
}

void UIToggle::ShowCheckMark() {
    if (GameObject* mark = mCheckMark.Get(); mark && mark->IsActiveSelf() != mValue) {
        mark->SetActive(mValue);
    }
}

} // namespace platform
