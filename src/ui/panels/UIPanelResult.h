#pragma once

#include <string_view>

#include "platform/object/Weak.h"
#include "platform/time/Routine.h"
#include "ui/IUIPanelResult.h"
#include "ui/UIWindow.h"

namespace platform {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
} // namespace platform
class BattleScene;

// The panel that ends a battle, opened and filled by the battle end: victory or defeat art, the
// EXP earned and the drop (a skill part or a diamond), or on the endless stage the score and the
// best score. It pops in with a bounce and takes its confirm only once the pop has finished; the
// confirm closes it and the battle panel, restores normal speed and goes back to the battle map
// (to the menu after the endless stage and after the win that sets is42Success). Showing it ends
// the battle's wish bonuses.
class UIPanelResult : public UIWindow, public IUIPanelResult {
public:
    static constexpr std::string_view ClassWindowName = IUIPanelResult::ClassWindowName;
    UIPanelResult() : UIWindow(ClassWindowName) {}

    void Init() override;

    // What the battle end hands over.
    void SetUIInfo(bool isSccess, int exp) override;
    void SetUIInfo(bool isSccess, int number, int state) override;
    void ShowSkillPart() override;

    // The buttons: leave the battle (refused during the pop-in), screenshot and share, and play
    // the stage again (bound by no layout control yet).
    void ConfirmButtonOnClick();
    void WeiboButtonOnClick();
    void ReStartGame();
    // The pop-in has finished: the confirm is accepted from now on.
    void callWhenFinished() { isLock = false; }

    bool IsLocked() const { return isLock; }
    bool IsEndless() const { return _isEndless; }

    // The stored entry of the endless stage's best score.
    static constexpr std::string_view HighScoreKey = "HighScoreDataForMenu";
    static constexpr float PopInSeconds = 0.8f;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowArt(bool isSccess);
    platform::Routine ShareRoutine();

    platform::Weak<platform::UILabel> mExp, mSuccessLabel1, mSuccessLabel2, mFailedLabel,
        HighScoreLabel;
    platform::Weak<platform::GameObject> mMoneyObj, mDiamondObj, mSkillPartsObj, mAnimationPart,
        gameObjectEffect, SkillPart, HighScoreObj;
    platform::Weak<platform::UIButton> mConfirmButton, HighScoreWeibo;
    platform::Weak<platform::UISprite> SuccessSprite, FailedSprite;
    platform::Weak<BattleScene> mBattleScene;
    bool _isEndless = false;
    bool isLock = true;
    bool mInitDone = false;
};
