#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class GameObject;
}
class AchieveManager;
struct AchieveStruct;

// What IsReward answers for a tier.
enum class AchieveState { Done = 0, NotDone = 1, AlreadyDone = 2 };

// What a tier pays: the balances, or battle items added to the stock.
enum class RewardType { EXP = 1, DIAMOND = 2, ADDBLOOD = 3, SPEED = 4, ADDMONEY = 5, REFRESH = 6 };

// One tier of one achievement: an entry of the achievement panel with a child "Button" whose
// child "Label" shows the tier. It tells whether its tier is reached, claimed or pending,
// shows a one-time notice when the tier is first reached, and pays the reward when claimed.
//
// The kinds (AchieveFightTimes, ...) are small subclasses; the base drives the hooks. When
// created it builds the reward texts and binds its button; on its first frame a kind that
// reads data sets its achievement id and reads its targets (InitData). The panel sets
// AchieveAttribute and AchieveNumberIndex between the two.
class AchieveBase : public platform::Component {
public:
    void Awake() final;
    void Start() final;

    // Every kind's is empty.
    virtual void Init() {}

    // Reading the record: targets, rewards, reward type and amount; then the label.
    virtual void InitData();
    virtual void SetButtonLabel();
    virtual void BindButton();
    // The claim: when reached and not yet claimed, marks the tier and pays, in one store batch
    // (a refused batch keeps both for the next write: never one without the other).
    virtual void ButtonClick(platform::GameObject* button);
    virtual AchieveState IsReward();
    // The completion notice, once per tier ever.
    virtual void CheckAchieve();
    // Pays the tier's reward and says so in the message strip.
    virtual void GetReward();

    // Whether InitData ran (a check before it waits for the next one).
    bool HasData() const { return mHasData; }
    int AchieveID() const { return _achieveID; }
    // The tier's target and reward amount (0 before InitData or for a missing piece).
    int Target() const;
    int RewardNumber() const { return _RewardNumber; }
    RewardType GetRewardType() const { return _RewardType; }
    // The label text as last written.
    std::string LabelText() const;

    int AchieveNumberIndex = 0;
    const AchieveStruct* AchieveAttribute = nullptr;
    platform::Weak<platform::GameObject> ButtonObj;

    // The label colours by state.
    static constexpr float DoneColor[3] = {103 / 255.0f, 223 / 255.0f, 56 / 255.0f};
    static constexpr float AlreadyDoneColor[3] = {1.0f, 243 / 255.0f, 135 / 255.0f};

protected:
    // The first-frame step of a kind: false for one that never reads its data.
    virtual bool ReadsData() const { return true; }
    // The achievement id a kind sets on its first frame.
    virtual int KindID() const = 0;
    // The text the tier targets are read from (the record's number cell).
    virtual std::string TargetCell() const;
    // How far the player is: the counter's count.
    virtual int Progress() const;

    // The counter text of the id ("" without the engine).
    std::string CounterText() const;
    bool IsClaimed() const;
    // The tier numeral "I", "II", "III".
    std::string Numeral() const;
    // Word 2522 with its line breaks, formatted with the given values.
    std::string FormatLabel(const std::vector<std::string>& values) const;
    void ColourLabel(AchieveState state);
    void WriteLabel(const std::string& text);
    AchieveManager* Manager() const;
    bool IsDebug() const;

    std::vector<std::string> tempA;
    std::vector<std::string> tempB;
    RewardType _RewardType = RewardType::EXP;
    int _RewardNumber = 0;
    int _achieveID = 0;
    std::map<RewardType, std::string> _rewardDic;

private:
    bool mHasData = false;
};
