#pragma once

#include <string_view>

#include "platform/object/Weak.h"
#include "platform/ui/UIButton.h"
#include "ui/UIWindow.h"

namespace platform {
class GameObject;
}

// The main menu of the menu scene: the story button starts the campaign (on a new profile the
// tutorial battle, later the battle map, with a chapter chooser once chapter 1 is won), the
// against button the endless battle, the card button the achievements, the skill button the
// skill upgrades; the back button returns to the login screen. Gates read "finishSceneID", the
// highest stage won; the debug build lifts them.
class UIPanelMenu : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelMenu";
    UIPanelMenu() : UIWindow(ClassWindowName) {}

    // Handlers bound, the captions in the current language.
    void Init() override;

    // Shows the red badge on the card button: an achievement reward is ready.
    void SetAchieveAlertVisible();

    // The buttons' actions.
    void OnStoryButton();
    void OnChapterButton(int chapter);
    void OnModeButton();
    void OnCardButton();
    void OnAgainstButton();
    void OnSkillButton();
    void OnBackButton();
    // Closes the menu and changes to the battle map of DataCenter.ChapterLevel.
    void ChangeIntoBattleMap();

    // "finishSceneID" above this opens chapter 2 (and the chooser), above the second chapter 3.
    static constexpr int Chapter1LastStage = 41;
    static constexpr int Chapter2LastStage = 83;
    // Consumables of each kind a new player gets with the tutorial battle.
    static constexpr int FirstStartItems = 5;

    platform::Weak<platform::UIButton> mCardButton;
    platform::Weak<platform::UIButton> mAgainstButton;
    platform::Weak<platform::UIButton> mSkillButton;
    platform::Weak<platform::UIButton> mStoryButton;
    platform::Weak<platform::UIButton> mBackButton;
    platform::Weak<platform::UIButton> mModeButton;
    platform::Weak<platform::UIButton> mWeiboButton;
    platform::Weak<platform::UIButton> mRateButton;
    platform::Weak<platform::UIButton> mChapter1;
    platform::Weak<platform::UIButton> mChapter2;
    platform::Weak<platform::UIButton> mChapter3;
    // The chapter chooser; its child "AnimationPart" drops in when it opens.
    platform::Weak<platform::GameObject> mChObj;

protected:
    void OnCreate() override;

private:
    // The highest stage won, -1 before any.
    int FinishSceneID() const;
    void ClickSound() const;
    // Word text without its double quotes in the message strip.
    void ShowTip(int wordID);
    platform::GameObject* AchieveAlert() const;
};
