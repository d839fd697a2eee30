#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/AchieveEventPublisher.h"
#include "platform/object/Weak.h"
#include "platform/time/Routine.h"
#include "tables/StageConfig.h"
#include "tables/WishConfig.h"
#include "ui/IUIPanelBattle.h"
#include "ui/UIWindow.h"

namespace platform {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
} // namespace platform
class BattleScene;

// The battle control panel, built by the battle set-up: the owner of the battle money, the eight
// unit slots that summon through BattleScene::CreateNPC for their cost and then cool down, the
// consumable item buttons with their stock, the castle-defence strike on its own cooldown, pause
// and double speed, the way back to the map, and the tutorial guide of stage 0 (each step pauses
// the game and lets only its control through). Keys 1 to 8 press the slots. With autoplay on, each
// frame presses the first ready slot whose unit the money covers, as a tap would.
class UIPanelBattle : public UIWindow, public IUIPanelBattle {
public:
    static constexpr std::string_view ClassWindowName = IUIPanelBattle::ClassWindowName;
    UIPanelBattle() : UIWindow(ClassWindowName) {}

    void Init() override;
    void Update() override;

    // Money. UpdateMoney adds number (negative pays), capped at the stage's limit; isInit first
    // sets the money to 0. CostMoney pays a unit's price (times the cost wish) and refuses, false,
    // unless the money is above the price.
    void UpdateMoney(float number, bool isInit) override;
    bool CostMoney(float number);
    bool CanAddMoneyBag() const;
    void ChangePanel() override;
    void ClearAllCD() override;

    float GetMoney() const override { return floatMoney; }
    SlotState GetSlotState(int slot) const override;

    // The click handlers that Init binds. Slot i (0-7) is initMonsterButton(i+1).
    void MonsterButton(int slot);
    void speedButtonOnClick();
    void controlButtonOnClick();
    void weiboShareButtonOnClick();
    void backBattleMapButtonOnClick();
    void Item1ButtonOnClick();
    void Item2ButtonOnClick();
    void ItemAddBloodButtonOnClick();
    void ItemRefreshButtonOnClick();
    void CastalDenfenseButton();
    void ContinueButtonClick();

    // The wish value after loopNum - 1 applications of ww's formula to its base percent (0 for a
    // level of 0 or less); whether this summon is doubled by the double-summon wish.
    static float BuffProbability(int loopNum, const WishStruct& ww);
    bool IsDouble();

    // The unit a slot summons (-1 none) and whether it is open, as InitActorList decided.
    int SlotUnit(int slot) const { return mSlotUnit[slot]; }
    bool SlotOpen(int slot) const { return mSlotOpen[slot]; }
    // Whether a slot (or the castle defence) is ready: its clock is -1.
    bool SlotReady(int slot) const { return mTime[slot] == -1.0f; }
    bool CastalDefenseReady() const { return mTimeCastalDefense == -1.0f; }
    float CastleDefenseAttack() const { return _castleDefenseAttack; }
    float CastleDefenseCD() const { return _castleDefenseCD; }
    float CostPercent() const { return costPercent; }

    // The bot of --autoplay and the scenario step: one switch for the run.
    static void SetAutoPlay(bool on) { sAutoPlay = on; }
    static bool IsAutoPlay() { return sAutoPlay; }

    // The tutorial's progress (stage 0): the step showing or next, 10 when it is over.
    int CurrentIndex = 0;
    bool isCanClick = false;
    bool isSubTime = true;
    float mGuideTime = 0.0f;
    bool SpeedButtonState = false;
    bool _isShowGuide = false;
    int _guideNum = 5;
    int amountNumber = 0;

    static constexpr int TutorialStage = 0;
    static constexpr int TutorialOver = 10;
    static constexpr int TutorialSteps = 9;

protected:
    void OnCreate() override;

private:
    // Set-up steps of Init.
    void BindButtons();
    void InitItem();
    void InitCastleDefenseAttackAndCD();
    void SetCastalDefenseCD();
    void InitActorList();
    void RefreshPanelItemCount();
    void SetActorSprite(platform::UIButton& button, const std::string& prefabName);
    void SetCD(int slot);
    void SetTime();
    void WriteMoney();

    // Frame steps.
    void FirstGameGuide();
    void CastleDefenseCooldown();
    void SlotCooldown(int slot);
    void StageOneGuide();
    void CastleDefenseGuide();
    void AffordabilityTint();
    void ReadKeys();
    void AutoPlay();

    // The tutorial gate of a guided control: whether the click goes on (it completes the step).
    bool GuideGate(int step);
    void ShowGuide(std::string_view wordID, platform::GameObject* pointer);
    void HideGuide(platform::GameObject* pointer);
    bool GuidesShown() const { return !sAutoPlay; }
    void AddStock(std::string_view kind);
    int Stock(std::string_view kind) const;
    bool TakeStock(std::string_view kind);
    void Tip(int wordID);
    int StageID() const;
    BattleScene* Battle() const;
    float GameSpeed() const;
    platform::Routine ShareRoutine();

    platform::Weak<platform::UILabel> money;
    platform::Weak<platform::UIButton> backBattleMapButton, controlButton, weiboShareButton,
        speedButton, item1, item2, itemAddBlood, itemRefresh, castalDenfenseButton, ContinueButton;
    std::array<platform::Weak<platform::UIButton>, SlotCount> initMonsterButton;
    platform::Weak<platform::GameObject> PanelOne, PanelTwo, OptionPanel, UserGuideObj;
    platform::Weak<platform::UILabel> UserGuideLabel;
    platform::Weak<platform::GameObject> Guide1Finger, Guide2Finger, MoveFinger;
    // The pointer of each tutorial step.
    std::array<platform::Weak<platform::GameObject>, TutorialSteps> mStepPointer;

    platform::Weak<BattleScene> mBattleScene;
    StageStruct mStageConfig;
    float floatMoney = 0.0f;
    float costPercent = -1.0f;
    WishStruct wwDouble;
    std::array<platform::Weak<platform::UISprite>, SlotCount> fillAmountSprite;
    platform::Weak<platform::UISprite> fillAmountSpriteCastalDefense;
    std::array<float, SlotCount> mTime{-1, -1, -1, -1, -1, -1, -1, -1};
    float mTimeCastalDefense = -1.0f;
    float _castleDefenseAttack = 0.0f;
    float _castleDefenseCD = 0.0f;
    std::map<int, int> _actorButtonCostList;
    std::map<int, int> _actorMonsterCDList;
    std::array<int, SlotCount> mSlotUnit{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<bool, SlotCount> mSlotOpen{};
    AchieveEventPublisher _achieveEventPublisher;
    std::vector<float> timeList;
    bool mInitDone = false;

    static inline bool sAutoPlay = false;
};
