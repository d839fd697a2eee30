#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/object/Weak.h"
#include "platform/ui/UIInteractive.h"

namespace platform {

class GameObject;

// A check box: a tap flips its value, and its check-mark child is shown while it is checked.
// Check boxes with the same group number (above 0) under the same root are exclusive: checking
// one clears the others, and a tap on the checked one leaves it checked unless canBeNone.
//
// Renderer: nothing of its own; the check mark is an ordinary child widget made active or
// inactive.
//
// Settings: value (checked), checkMark (child path, default "Checkmark"), group, canBeNone.
class UIToggle : public UIInteractive {
public:
    using ChangeEvent = std::function<void(bool checked)>;

    void Configure(const Settings& settings) override;
    void Awake() override;

    bool GetValue() const { return mValue; }
    // Change events run when the value changes (not when it is set to what it was).
    void SetValue(bool checked, bool notify = true);

    void AddChange(ChangeEvent event);
    void ClearChanges() { mChanges.clear(); }

    int GetGroup() const { return mGroup; }
    void SetGroup(int group) { mGroup = group; }
    bool GetCanBeNone() const { return mCanBeNone; }
    void SetCanBeNone(bool canBeNone) { mCanBeNone = canBeNone; }

    GameObject* GetCheckMark() const;
    void SetCheckMark(GameObject* checkMark);

protected:
    void OnClick() override;

private:
    void ShowCheckMark();

    std::vector<ChangeEvent> mChanges;
    std::string mCheckMarkPath = "Checkmark";
    Weak<GameObject> mCheckMark;
    int mGroup = 0;
    bool mValue = false;
    bool mCanBeNone = false;
};

} // namespace platform
