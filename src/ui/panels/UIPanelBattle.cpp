/*
 * Runs the battle screen: money, unit slots with costs and cooldowns, items, the castle strike and
 * the guide prompts. Init turns the stage record, the player's line-up and the upgrade levels into
 * per-slot values, which Update then works on each frame. Clicks, number keys and automatic play
 * all summon through MonsterButton, which checks the tutorial, cooldown, ownership and money
 * before it asks BattleScene for a unit. The cooldown timers count up from 0, and -1 marks one
 * that is ready. The guides share the global time scale: a prompt pauses the battle, and the press
 * that answers it sets it running again.
 */
#include "ui/panels/UIPanelBattle.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "battle/BattleScene.h"
#include "battle/CastleDefense.h"
#include "battle/NPCManager.h"
#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "profile/DataCenter.h"
#include "skills/CreateGameObject.h"
#include "skills/ItemAddCastleBlood.h"
#include "skills/ItemBase.h"
#include "skills/ItemCastalDefense.h"
#include "skills/ItemKillAll.h"
#include "skills/ItemMoneyBag.h"
#include "skills/ItemRefreshCD.h"
#include "skills/NoAnimationDeleteObj.h"
#include "tables/CastleUpgradeConfig.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "tables/GameGlobalConfig.h"
#include "tables/ItemConfig.h"
#include "tables/MathEvaluate.h"
#include "tables/MonsterConfig.h"
#include "ui/GUIFontColor.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLabelTip.h"

using platform::GameObject;
using platform::UIButton;
using platform::UISprite;

namespace {

// The item kinds are the tail of a stock key; Stock, TakeStock and AddStock put
// GameDefines::ItemRoot in front.
constexpr std::string_view DoubleSpeed = "doublespeed";
constexpr std::string_view AddMoney = "addmoney";
constexpr std::string_view AddBlood = "addblood";
constexpr std::string_view SubCD = "subcd";
// The picture of a closed slot.
constexpr const char* GreySprite = "Grey";
const glm::vec3 Lit{1.0f, 1.0f, 1.0f};
const glm::vec3 Dimmed{0.404f, 0.404f, 0.404f};
// The button groups' places: in front (lit, clickable) and behind (dimmed, inert).
const glm::vec3 OneFront{0.0f, 0.0f, -1.0f};
const glm::vec3 OneBehind{8.25f, -9.34f, 1.0f};
// Group two moves the opposite way to group one: its front place (-8.25, 9.34, -1) is group one's
// rear place with all signs turned. ChangePanel compares positions with these values exactly.
const glm::vec3 TwoBehind{0.0f, 0.0f, 1.0f};
const glm::vec3 TwoFront{-8.25f, 9.34f, -1.0f};
// The tutorial steps: the step that each of slots 0-3 answers.
constexpr int SlotStep[4] = {0, 1, 3, 7};
// With SlotStep these steps cover 0 to 8 once each. The numbers index both the pointers in
// OnCreate and timeList in Init, so the three must change together.
constexpr int RefreshStep = 2;
constexpr int SpeedStep = 4;
constexpr int MoneyStep = 5;
constexpr int BloodStep = 6;
constexpr int SwipeStep = 8;

std::string WithoutQuotes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

// A null pointer gives an empty Weak, so a layout without some child still binds, and users of the
// field check Get().
template <class T> platform::Weak<T> WeakOf(T* t) {
    return t ? t->template GetWeak<T>() : platform::Weak<T>();
}

// For a GameObject* this non-template overload wins over the template, so GetWeak is called
// without a type argument.
platform::Weak<GameObject> WeakOf(GameObject* o) {
    return o ? o->GetWeak() : platform::Weak<GameObject>();
}

// Keeps the sprite's own alpha, so dimming a group does not change its transparency.
void SetRgb(UISprite& s, const glm::vec3& rgb) {
    s.SetColor({rgb, s.GetColor().a});
}

} // namespace

void UIPanelBattle::OnCreate() {
    money = WeakOf(FindLayoutComponent<platform::UILabel>("money"));
    auto button = [this](std::string_view name) {
        return WeakOf(FindLayoutComponent<UIButton>(name));
    };
    backBattleMapButton = button("backBattleMapButton");
    controlButton = button("controlButton");
    weiboShareButton = button("weiboShareButton");
    speedButton = button("speedButton");
    item1 = button("item1");
    item2 = button("item2");
    itemAddBlood = button("itemAddBlood");
    itemRefresh = button("itemRefresh");
    castalDenfenseButton = button("castalDenfenseButton");
    ContinueButton = button("ContinueButton");
    for (int i = 0; i < SlotCount; ++i) {
        // The children are numbered from 1 and the slots from 0: slot 0 is "initMonsterButton1".
        initMonsterButton[i] = button("initMonsterButton" + std::to_string(i + 1));
    }
    PanelOne = WeakOf(FindLayoutChild("PanelOne"));
    PanelTwo = WeakOf(FindLayoutChild("PanelTwo"));
    OptionPanel = WeakOf(FindLayoutChild("OptionPanel"));
    UserGuideObj = WeakOf(FindLayoutChild("UserGuideObj"));
    UserGuideLabel = WeakOf(FindLayoutComponent<platform::UILabel>("UserGuideLabel"));
    Guide1Finger = WeakOf(FindLayoutChild("Guide1Finger"));
    Guide2Finger = WeakOf(FindLayoutChild("Guide2Finger"));
    MoveFinger = WeakOf(FindLayoutChild("MoveFinger"));
    // The order is that of the tutorial steps, so mStepPointer[4] is the finger on the speed item.
    // Step 0 uses the same child as Guide1Finger.
    const char* pointers[TutorialSteps] = {
        "Guide1Finger",    "Actor2Finger",    "ItemRefreshFinger",
        "Actor3Finger",    "ItemSpeedFinger", "ItemMoneyFinger",
        "ItemBloodFinger", "Actor4Finger",    "MoveFinger"};
    for (int i = 0; i < TutorialSteps; ++i) {
        mStepPointer[i] = WeakOf(FindLayoutChild(pointers[i]));
    }
}

void UIPanelBattle::Init() {
    // A repeated call changes nothing, so the timers, the money and the tutorial step of a running
    // battle are kept.
    if (mInitDone) {
        return;
    }
    mInitDone = true;
    BindButtons();
    Globals& g = Globals::Instance();
    platform::GameObject* battleObject = GetEngine().FindObject(BattleScene::ObjectName);
    mBattleScene = WeakOf(battleObject ? battleObject->GetComponent<BattleScene>() : nullptr);
    DataTableManager* tables = g.MDataTableManager.Get();
    if (const StageStruct* stage = tables ? tables->GetStageConfig(StageID()) : nullptr) {
        mStageConfig = *stage;
    } else {
        platform::Log::Error("UIPanelBattle: StageConfig has no record " +
                             std::to_string(StageID()) + "; every slot is closed");
    }
    if (tables) {
        CreateAnimation(tables->GetUIAnimationType(ClassWindowName));
    }
    // This must come before InitActorList, which needs costPercent for the prices on the buttons.
    InitItem();
    InitCastleDefenseAttackAndCD();
    SetCastalDefenseCD();
    for (int i = 0; i < SlotCount; ++i) {
        UIButton* b = initMonsterButton[i].Get();
        GameObject* fill = b ? b->GetGameObject().FindChild("Background") : nullptr;
        fillAmountSprite[i] = WeakOf(fill ? fill->GetComponent<UISprite>() : nullptr);
    }
    InitActorList();
    RefreshPanelItemCount();
    // The wait before each tutorial prompt, by step: 5 for step 0, 4 for step 2, 3 for the swipe
    // in step 8. SetTime loads the entry for CurrentIndex, and FirstGameGuide counts it down.
    timeList = {5, 5, 4, 4, 2, 2, 2, 5, 3};
    // The countdown runs and GuideGate refuses presses until the first prompt is up.
    isCanClick = false;
    isSubTime = true;
    SetTime();
    for (const auto& p : mStepPointer) {
        if (GameObject* o = p.Get()) {
            o->SetActive(false);
        }
    }
    // Guide1Finger is not listed because the loop above has already hidden it as the pointer of
    // step 0.
    for (GameObject* o : {UserGuideObj.Get(), OptionPanel.Get(), Guide2Finger.Get()}) {
        if (o) {
            o->SetActive(false);
        }
    }
    WriteMoney();
}

void UIPanelBattle::BindButtons() {
    auto bind = [](const platform::Weak<UIButton>& b, std::function<void()> f) {
        if (UIButton* button = b.Get()) {
            // Clearing first leaves each button with one handler; a second one would make a single
            // press act twice.
            button->ClearClicks();
            button->AddClick(std::move(f));
        }
    };
    for (int i = 0; i < SlotCount; ++i) {
        // The slot number is captured by value, so each button keeps its own.
        bind(initMonsterButton[i], [this, i] { MonsterButton(i); });
    }
    bind(speedButton, [this] { speedButtonOnClick(); });
    bind(controlButton, [this] { controlButtonOnClick(); });
    bind(weiboShareButton, [this] { weiboShareButtonOnClick(); });
    bind(backBattleMapButton, [this] { backBattleMapButtonOnClick(); });
    bind(item1, [this] { Item1ButtonOnClick(); });
    bind(item2, [this] { Item2ButtonOnClick(); });
    bind(itemAddBlood, [this] { ItemAddBloodButtonOnClick(); });
    bind(itemRefresh, [this] { ItemRefreshButtonOnClick(); });
    bind(castalDenfenseButton, [this] { CastalDenfenseButton(); });
    bind(ContinueButton, [this] { ContinueButtonClick(); });
}

void UIPanelBattle::InitItem() {
    Globals& g = Globals::Instance();
    DataCenter* data = g.MDataCenter.Get();
    DataTableManager* tables = g.MDataTableManager.Get();
    // -1 means that no price reduction applies. InitActorList, CostMoney and AutoPlay all test for
    // it before they multiply.
    costPercent = -1.0f;
    if (data && tables && data->GetCostLevel() > 0) {
        if (const WishStruct* cost = tables->GetWishConfig(4)) {
            costPercent = BuffProbability(data->GetCostLevel(), *cost);
        }
    }
    const WishStruct* dbl = tables ? tables->GetWishConfig(3) : nullptr;
    // Without a record the default one is stored; IsDouble reads it only when the player's double
    // level is above 0.
    wwDouble = dbl ? *dbl : WishStruct{};
}

// Starts from the attack and cooldown of item 1001 and raises them by the player's upgrade levels,
// 25 for the attack and 27 for the cooldown. Without the item both start at 0.
void UIPanelBattle::InitCastleDefenseAttackAndCD() {
    Globals& g = Globals::Instance();
    DataTableManager* tables = g.MDataTableManager.Get();
    DataCenter* data = g.MDataCenter.Get();
    const ItemStruct* item = tables ? tables->GetItemConfig(1001) : nullptr;
    _castleDefenseAttack = item ? item->attack : 0.0f;
    _castleDefenseCD = item ? item->cd : 0.0f;
    auto raise = [&](int upgradeID, float& value) {
        int level = data ? data->GetLevelStore(upgradeID) : 0;
        const CastleUpgrade* up = tables ? tables->GetCastleUpgradeConfig(upgradeID) : nullptr;
        if (level <= 1 || !up) {
            return;
        }
        try {
            // Level 1 is the base value, so the formula runs level - 1 times, each time on the
            // rounded result of the run before. At level 3 it runs twice.
            for (int i = 0; i < level - 1; ++i) {
                value = static_cast<float>(MathEvaluate::Rounded(MathEvaluate::Evaluate(
                    MathEvaluate::FormatFormula(up->UpgradeFormula, value))));
            }
        } catch (const std::exception& e) {
            // A formula that fails leaves the value reached so far, and the battle goes on with
            // it.
            platform::Log::Error("CastleUpgradeConfig record " + std::to_string(upgradeID) +
                                 " field UpgradeFormula: " + e.what());
        }
    };
    raise(25, _castleDefenseAttack);
    raise(27, _castleDefenseCD);
}

// Starts the recharge of the castle strike: the timer at 0, the fill empty and the range marker
// hidden until CastleDefenseCooldown finishes. Init calls it too, so the battle begins with the
// strike recharging.
void UIPanelBattle::SetCastalDefenseCD() {
    mTimeCastalDefense = 0.0f;
    UIButton* b = castalDenfenseButton.Get();
    GameObject* fill = b ? b->GetGameObject().FindChild("Background") : nullptr;
    fillAmountSpriteCastalDefense = WeakOf(fill ? fill->GetComponent<UISprite>() : nullptr);
    if (UISprite* s = fillAmountSpriteCastalDefense.Get()) {
        s->SetFillAmount(0.0f);
    }
    if (BattleScene* battle = Battle()) {
        if (GameObject* range = battle->DefenseRange.Get()) {
            range->SetActive(false);
        }
    }
}

// Decides for each slot which unit it summons, whether it is open, and its price, cooldown and
// picture. In the slot lists -1 stands for no unit.
void UIPanelBattle::InitActorList() {
    Globals& g = Globals::Instance();
    DataCenter* data = g.MDataCenter.Get();
    DataTableManager* tables = g.MDataTableManager.Get();
    bool fixed = mStageConfig.useActorList == 1;
    std::vector<int> lineUp = data ? data->GetActorEquipList() : std::vector<int>{};
    _actorButtonCostList.clear();
    _actorMonsterCDList.clear();
    for (int i = 0; i < SlotCount; ++i) {
        auto it = mStageConfig.actorMonsterList.find(i);
        int stageEntry = it == mStageConfig.actorMonsterList.end() ? -1 : it->second;
        // With a fixed list the stage entry is the unit itself. Otherwise the line-up names the
        // unit and the stage entry only opens the slot: with entry 7 and line-up {3, 5, 9}, slot 2
        // summons 7 on a fixed stage and 9 on the others.
        int unit = fixed ? stageEntry : (i < static_cast<int>(lineUp.size()) ? lineUp[i] : -1);
        bool open = stageEntry != -1 && unit != -1;
        // The last slot has a further condition when the line-up is the player's: the unit named
        // by the stage entry must have been bought.
        if (open && !fixed && i == SlotCount - 1 && !(data && data->CheckRaceBuyID(stageEntry))) {
            open = false;
        }
        const MonsterStruct* ms = unit != -1 && tables ? tables->GetMonsterConfig(unit) : nullptr;
        // This also catches missing tables. From here on, an open slot has a record, which the use
        // of ms->prefabName below relies on.
        if (unit != -1 && !ms) {
            platform::Log::Error("UIPanelBattle: slot " + std::to_string(i) + " names unit " +
                                 std::to_string(unit) +
                                 ", which MonsterConfig does not have; the slot is closed");
            unit = -1;
            open = false;
        }
        mSlotUnit[i] = unit;
        mSlotOpen[i] = open;
        // A slot with a unit gets its price even when it is closed. The stored price is rounded
        // for the label, while CostMoney charges the unrounded product.
        if (ms) {
            float cost = ms->cost;
            if (costPercent != -1.0f) {
                cost *= costPercent;
            }
            _actorButtonCostList[i] = MathEvaluate::Rounded(cost);
        }
        UIButton* button = initMonsterButton[i].Get();
        if (!button) {
            continue;
        }
        GameObject* moneyObj = button->GetGameObject().FindChild("MoneyObj");
        if (open) {
            SetActorSprite(*button, ms->prefabName);
            if (moneyObj) {
                moneyObj->SetActive(true);
                GameObject* labelObj = moneyObj->FindChild("Label");
                if (auto* label =
                        labelObj ? labelObj->GetComponent<platform::UILabel>() : nullptr) {
                    label->SetText(std::to_string(_actorButtonCostList[i]));
                }
            }
        } else {
            SetActorSprite(*button, GreySprite);
            if (moneyObj) {
                moneyObj->SetActive(false);
            }
        }
    }
    for (int i = 0; i < SlotCount; ++i) {
        if (mSlotUnit[i] != -1) {
            // A unit other than -1 got through the first loop only because tables returned its
            // record, so neither pointer is tested again.
            _actorMonsterCDList[i] = tables->GetMonsterConfig(mSlotUnit[i])->cd;
        }
    }
}

// All four button states get the same picture, so pressing, hovering or disabling does not swap
// it. The "Background" sprite, which is also the cooldown fill, is written directly as well.
void UIPanelBattle::SetActorSprite(UIButton& button, const std::string& prefabName) {
    button.SetNormalSprite(prefabName);
    button.SetPressedSprite(prefabName);
    button.SetDisabledSprite(prefabName);
    button.SetHoverSprite(prefabName);
    GameObject* bg = button.GetGameObject().FindChild("Background");
    if (auto* s = bg ? bg->GetComponent<UISprite>() : nullptr) {
        s->SetSpriteName(prefabName);
    }
}

// The labels are not refreshed by Update, so whoever takes stock has to call this afterwards.
// item2 has no entry because its handler takes no stock.
void UIPanelBattle::RefreshPanelItemCount() {
    auto show = [this](const platform::Weak<UIButton>& b, std::string_view kind) {
        UIButton* button = b.Get();
        GameObject* labelObj = button ? button->GetGameObject().FindChild("Label") : nullptr;
        if (auto* label = labelObj ? labelObj->GetComponent<platform::UILabel>() : nullptr) {
            label->SetText(std::to_string(Stock(kind)));
        }
    };
    show(speedButton, DoubleSpeed);
    show(item1, AddMoney);
    show(itemAddBlood, AddBlood);
    show(itemRefresh, SubCD);
}

void UIPanelBattle::SetTime() {
    // An index outside the list leaves mGuideTime as it was; after the swipe step CurrentIndex is
    // 10, past the last entry.
    if (CurrentIndex >= 0 && CurrentIndex < static_cast<int>(timeList.size())) {
        mGuideTime = timeList[CurrentIndex];
    }
}

// Works out a level's value step by step: level 1 is ww.percent, and each further level puts the
// previous result through the formula. Level 3 is therefore the formula applied twice, and level 0
// gives 0. The result serves as the price factor in InitItem and as the chance in IsDouble.
float UIPanelBattle::BuffProbability(int loopNum, const WishStruct& ww) {
    float value = 0.0f;
    for (int i = 0; i < loopNum; ++i) {
        if (i == 0) {
            value = ww.percent;
            continue;
        }
        // A value this close to zero ends the loop and is returned as it is.
        if (value <= 0.001f) {
            break;
        }
        try {
            value = static_cast<float>(
                MathEvaluate::Evaluate(MathEvaluate::FormatFormula(ww.percentFormula, value)));
        } catch (const std::exception& e) {
            platform::Log::Error("WishConfig record " + std::to_string(ww.id) +
                                 " field percentFormula: " + e.what());
            // The last value that could be worked out is returned.
            break;
        }
    }
    return value;
}

bool UIPanelBattle::IsDouble() {
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    int level = data ? data->GetDoubleLevel() : 0;
    if (level <= 0) {
        return false;
    }
    int r = GetEngine().GetRandom().Range(1, 101);
    // A chance of 0.25 becomes 25, so a draw of 25 or less doubles the summon.
    return BuffProbability(level, wwDouble) * 100.0f >= static_cast<float>(r);
}

// Adds to the money, or spends with a negative number, and rewrites the label. Only the upper
// limit is enforced here; CostMoney makes sure that a price does not take the money below zero.
void UIPanelBattle::UpdateMoney(float number, bool isInit) {
    if (isInit) {
        floatMoney = 0.0f;
    }
    floatMoney += number;
    BattleScene* battle = Battle();
    // The running battle's limit comes first, and the stage record's limit stands in when there is
    // no battle scene.
    float limit = battle ? static_cast<float>(battle->GetMoneyLimit())
                         : static_cast<float>(mStageConfig.moneyLimit);
    if (floatMoney > limit) {
        floatMoney = limit;
    }
    WriteMoney();
}

void UIPanelBattle::WriteMoney() {
    platform::UILabel* label = money.Get();
    if (!label) {
        return;
    }
    BattleScene* battle = Battle();
    int limit = battle ? battle->GetMoneyLimit() : mStageConfig.moneyLimit;
    label->SetText(std::string(GUIFontColor::OrangeMoney) +
                   std::to_string(MathEvaluate::Truncated(floatMoney)) + "/" +
                   std::to_string(limit));
}

bool UIPanelBattle::CostMoney(float number) {
    float price = costPercent == -1.0f ? number : number * costPercent;
    // Something must be left over: with 40 in hand a price of 40 is refused, and a price of 39.5
    // is accepted.
    if (floatMoney - price > 0.0f) {
        UpdateMoney(-price, false);
        return true;
    }
    return false;
}

// The money item asks this before it takes stock, because UpdateMoney would cut off anything above
// the limit.
bool UIPanelBattle::CanAddMoneyBag() const {
    BattleScene* battle = Battle();
    int limit = battle ? battle->GetMoneyLimit() : mStageConfig.moneyLimit;
    return floatMoney < static_cast<float>(limit);
}

IUIPanelBattle::SlotState UIPanelBattle::GetSlotState(int slot) const {
    SlotState s;
    // A closed slot looks the same to the caller as a slot number out of range: both return the
    // default state.
    if (slot < 0 || slot >= SlotCount || !mSlotOpen[slot]) {
        return s;
    }
    s.unit = mSlotUnit[slot];
    auto cost = _actorButtonCostList.find(slot);
    s.cost = cost == _actorButtonCostList.end() ? 0 : cost->second;
    s.ready = mTime[slot] == -1.0f;
    auto cd = _actorMonsterCDList.find(slot);
    if (!s.ready && cd != _actorMonsterCDList.end()) {
        // The timer counts up, so the time left is the difference: a cooldown of 8 with the timer
        // at 3 leaves 5. It is held at 0 for a timer that has passed its period.
        s.cooldown = std::max(0.0f, static_cast<float>(cd->second) - mTime[slot]);
    }
    return s;
}

// Each guide runs after the cooldown it waits for, slot 0 before StageOneGuide and the castle
// strike before CastleDefenseGuide. Both guides thus see the timers as they stand in this frame.
void UIPanelBattle::Update() {
    FirstGameGuide();
    CastleDefenseCooldown();
    SlotCooldown(0);
    StageOneGuide();
    CastleDefenseGuide();
    for (int i = 1; i < SlotCount; ++i) {
        SlotCooldown(i);
    }
    AffordabilityTint();
    ReadKeys();
    AutoPlay();
}

// Counts down to the next tutorial prompt, then pauses the battle and shows it. Setting isSubTime
// to false stops the countdown until GuideGate accepts the answer, and isCanClick lets that answer
// through.
void UIPanelBattle::FirstGameGuide() {
    if (StageID() != TutorialStage || !isSubTime || !GuidesShown() ||
        CurrentIndex >= TutorialSteps) {
        return;
    }
    mGuideTime -= GetEngine().GetTime().DeltaTime();
    if (mGuideTime > 0.0f) {
        return;
    }
    isCanClick = true;
    isSubTime = false;
    Globals::Instance().ModifyTimeScale(TimeEnum::Pause);
    // The text follows the step: step 3 shows word "2803".
    ShowGuide(std::to_string(2800 + CurrentIndex), mStepPointer[CurrentIndex].Get());
}

void UIPanelBattle::CastleDefenseCooldown() {
    if (mTimeCastalDefense == -1.0f) {
        return;
    }
    mTimeCastalDefense += GetEngine().GetTime().DeltaTime();
    UISprite* fill = fillAmountSpriteCastalDefense.Get();
    if (mTimeCastalDefense >= _castleDefenseCD) {
        mTimeCastalDefense = -1.0f;
        if (fill) {
            fill->SetFillAmount(1.0f);
        }
        // The range marker comes back only now, so its presence tells the player that the strike
        // is ready.
        if (BattleScene* battle = Battle()) {
            if (GameObject* range = battle->DefenseRange.Get()) {
                range->SetActive(true);
            }
        }
    } else if (fill) {
        // The timer is below the cooldown here, so the divisor is above 0; a cooldown of 0 is
        // caught by the branch above. With a cooldown of 20 and the timer at 5 the fill is 0.25.
        fill->SetFillAmount(mTimeCastalDefense / _castleDefenseCD);
    }
}

void UIPanelBattle::SlotCooldown(int slot) {
    if (mTime[slot] == -1.0f) {
        return;
    }
    mTime[slot] += GetEngine().GetTime().DeltaTime();
    auto cd = _actorMonsterCDList.find(slot);
    // A slot without a stored cooldown counts as 0, so its timer ends at the next call and the
    // division below is not reached.
    float period = cd == _actorMonsterCDList.end() ? 0.0f : static_cast<float>(cd->second);
    UISprite* fill = fillAmountSprite[slot].Get();
    if (mTime[slot] >= period) {
        mTime[slot] = -1.0f;
        if (fill) {
            fill->SetFillAmount(1.0f);
        }
    } else if (fill) {
        fill->SetFillAmount(mTime[slot] / period);
    }
}

// Prompts for the first slot on stage 1 once the money is above 40 and the slot has recharged. It
// repeats each frame while these conditions hold. The summon in MonsterButton ends it by resuming
// the battle and lowering _guideNum.
void UIPanelBattle::StageOneGuide() {
    if (StageID() != 1 || !GuidesShown() || floatMoney - 40.0f <= 0.001f || !SlotReady(0) ||
        _guideNum <= 0) {
        return;
    }
    Globals::Instance().ModifyTimeScale(TimeEnum::Pause);
    ShowGuide("2525", Guide1Finger.Get());
    _isShowGuide = true;
}

// Prompts for the castle strike on stages up to 3, but only with an enemy inside the defence zone,
// so that the strike shown has something to hit. CastalDenfenseButton takes the prompt down.
void UIPanelBattle::CastleDefenseGuide() {
    if (StageID() > 3 || !GuidesShown() || !CastalDefenseReady()) {
        return;
    }
    platform::GameObject* o = GetEngine().FindObject(CastleDefense::ObjectName);
    CastleDefense* zone = o ? o->GetComponent<CastleDefense>() : nullptr;
    if (!zone || zone->GetCastalEnemyList().empty()) {
        return;
    }
    Globals::Instance().ModifyTimeScale(TimeEnum::Pause);
    ShowGuide("2528", Guide2Finger.Get());
    _isShowGuide = true;
}

void UIPanelBattle::AffordabilityTint() {
    for (const auto& [slot, cost] : _actorButtonCostList) {
        UISprite* s = fillAmountSprite[slot].Get();
        if (!s) {
            continue;
        }
        glm::vec4 want{floatMoney >= static_cast<float>(cost) ? Lit : Dimmed, 1.0f};
        // The colour is written only when it changes, as this runs every frame.
        if (s->GetColor() != want) {
            s->SetColor(want);
        }
    }
}

void UIPanelBattle::ReadKeys() {
    const platform::Input& input = GetEngine().GetInput();
    for (int i = 0; i < SlotCount; ++i) {
        // Key "1" is slot 0. The keys go through MonsterButton and so meet the same checks as a
        // click.
        if (input.GetKeyDown(std::to_string(i + 1))) {
            MonsterButton(i);
        }
    }
}

// Summons from the lowest slot that is open, recharged, owned and affordable, and does nothing
// while the time scale is 0.
void UIPanelBattle::AutoPlay() {
    if (!sAutoPlay || GetEngine().GetTime().TimeScale() == 0.0f) {
        return;
    }
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    for (int i = 0; i < SlotCount; ++i) {
        if (!mSlotOpen[i] || !SlotReady(i)) {
            continue;
        }
        const MonsterStruct* ms = tables ? tables->GetMonsterConfig(mSlotUnit[i]) : nullptr;
        bool owned = NPCManager::IsPurchaseFreeStage(StageID()) ||
                     (data && data->CheckRaceBuyID(mSlotUnit[i]));
        float price = ms ? ms->cost * (costPercent == -1.0f ? 1.0f : costPercent) : 0.0f;
        // The same money test as in CostMoney, made beforehand because the loop ends with the
        // first slot it presses. A slot that is too dear is passed over in favour of the next.
        if (ms && owned && floatMoney - price > 0.0f) {
            MonsterButton(i);
            // One press a frame: the money and the timers have changed, so the other slots are
            // judged afresh in the next Update.
            return;
        }
    }
}

// Decides whether a control may act during the tutorial, and uses up the step if it may. Outside
// the tutorial it lets everything through. Inside, only the control of the current step passes,
// and only after its prompt has appeared. A caller that gets true therefore finds CurrentIndex
// already moved on: answering step 4 makes it 5 and loads a wait of 2.
bool UIPanelBattle::GuideGate(int step) {
    if (StageID() != TutorialStage || CurrentIndex >= TutorialOver || !GuidesShown()) {
        return true;
    }
    if (CurrentIndex != step || !isCanClick) {
        return false;
    }
    // Closes the gate again, so the next step cannot be answered before its own prompt is shown.
    isCanClick = false;
    Globals::Instance().ModifyTimeScale(TimeEnum::Battle);
    if (step < TutorialSteps) {
        HideGuide(mStepPointer[step].Get());
    }
    if (step == SwipeStep) {
        // The swipe takes the index from 8 to 10 and does not restart the countdown, so no further
        // prompt follows.
        CurrentIndex += 2;
        return true;
    }
    isSubTime = true;
    CurrentIndex += 1;
    SetTime();
    return true;
}

// Shows the text box and one pointer. The time scale is left to the callers, which pause before
// the call and resume around HideGuide.
void UIPanelBattle::ShowGuide(std::string_view wordID, GameObject* pointer) {
    if (GameObject* box = UserGuideObj.Get()) {
        box->SetActive(true);
    }
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    if (platform::UILabel* label = UserGuideLabel.Get()) {
        label->SetText(WithoutQuotes(tables ? tables->GetWordText(wordID) : std::string()));
    }
    if (pointer) {
        pointer->SetActive(true);
    }
}

void UIPanelBattle::HideGuide(GameObject* pointer) {
    if (GameObject* box = UserGuideObj.Get()) {
        box->SetActive(false);
    }
    if (pointer) {
        pointer->SetActive(false);
    }
}

// The single way to summon a unit. The checks that cost nothing come first and CostMoney last,
// because it takes the money as soon as it agrees; after it nothing refuses the summon.
void UIPanelBattle::MonsterButton(int slot) {
    if (slot < 0 || slot >= SlotCount) {
        return;
    }
    // Slots 0 to 3 answer a tutorial step; higher slots have none and skip the gate.
    if (slot < 4 && !GuideGate(SlotStep[slot])) {
        return;
    }
    // While a guide prompt is up, only slot 0 gets any further.
    if (slot > 0 && _isShowGuide) {
        return;
    }
    if (!SlotReady(slot) || !mSlotOpen[slot]) {
        return;
    }
    int unit = mSlotUnit[slot];
    int stage = StageID();
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    // On stages 0, 18 and 28 units can be used without having been bought.
    if (stage != 0 && stage != 18 && stage != 28 && !(data && data->CheckRaceBuyID(unit))) {
        // The last slot on a stage that uses the player's line-up is refused without a message.
        if (!(slot == SlotCount - 1 && mStageConfig.useActorList != 1)) {
            Tip(2542);
        }
        return;
    }
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    const MonsterStruct* ms = tables ? tables->GetMonsterConfig(unit) : nullptr;
    if (!ms || !CostMoney(ms->cost)) {
        return;
    }
    if (BattleScene* battle = Battle()) {
        // A lucky draw creates a second unit for the same price and the same cooldown.
        if (IsDouble()) {
            battle->CreateNPC(unit, true);
        }
        battle->CreateNPC(unit, true);
    } else {
        platform::Log::Error("UIPanelBattle: no battle controller on \"BattleScene\"; the summon "
                             "of unit " +
                             std::to_string(unit) + " is lost");
    }
    SetCD(slot);
    // The summon answers the prompt: the battle runs again, and the lower _guideNum lets
    // StageOneGuide stop once it reaches 0.
    if (slot == 0 && _isShowGuide) {
        Globals::Instance().ModifyTimeScale(TimeEnum::Battle);
        _isShowGuide = false;
        HideGuide(Guide1Finger.Get());
        --_guideNum;
    }
}

void UIPanelBattle::SetCD(int slot) {
    // 0 starts the count; SlotCooldown carries it on each frame and puts it back to -1 when the
    // period is over.
    mTime[slot] = 0.0f;
    if (UISprite* fill = fillAmountSprite[slot].Get()) {
        fill->SetFillAmount(0.0f);
    }
    amountNumber = slot;
}

void UIPanelBattle::speedButtonOnClick() {
    if (!GuideGate(SpeedStep)) {
        return;
    }
    // GuideGate has just moved the index from 4 to 5, so this holds only for the press that
    // answered the step. The unit added here pays for the one taken below.
    if (StageID() == TutorialStage && CurrentIndex == SpeedStep + 1 && GuidesShown()) {
        AddStock(DoubleSpeed);
    }
    // Only the first use takes an item; with SpeedButtonState set, later presses just switch the
    // speed.
    if (!SpeedButtonState) {
        if (!TakeStock(DoubleSpeed)) {
            Tip(2514);
            return;
        }
        SpeedButtonState = true;
        RefreshPanelItemCount();
    }
    float scale = GetEngine().GetTime().TimeScale();
    // The current scale selects the switch: GameSpeed() goes to Vip and 2.0 goes back to Normal.
    // Any other scale, such as 0 in a pause, stays as it is.
    if (scale == GameSpeed()) {
        Globals::Instance().ModifyTimeScale(TimeEnum::Vip);
    } else if (scale == 2.0f) {
        Globals::Instance().ModifyTimeScale(TimeEnum::Normal);
    }
}

void UIPanelBattle::Item1ButtonOnClick() {
    if (!GuideGate(MoneyStep)) {
        return;
    }
    // The answered step has moved the index from 5 to 6, and the tutorial provides the item for
    // it.
    if (StageID() == TutorialStage && CurrentIndex == MoneyStep + 1 && GuidesShown()) {
        AddStock(AddMoney);
    }
    // The limit is checked before the stock, so a bag is not used up when the money is already
    // full.
    if (!CanAddMoneyBag()) {
        Tip(207);
    } else if (TakeStock(AddMoney)) {
        RefreshPanelItemCount();
        ItemBase::Use<ItemMoneyBag>(GetEngine());
    } else {
        Tip(2515);
    }
}

void UIPanelBattle::ItemAddBloodButtonOnClick() {
    if (!GuideGate(BloodStep)) {
        return;
    }
    BattleScene* battle = Battle();
    // The castle is asked first, so an item is not taken when no blood can be added.
    if (!battle || !battle->CanAddActorCastleBlood()) {
        Tip(206);
    } else if (TakeStock(AddBlood)) {
        RefreshPanelItemCount();
        ItemBase::Use<ItemAddCastleBlood>(GetEngine());
    } else {
        Tip(2516);
    }
}

void UIPanelBattle::ItemRefreshButtonOnClick() {
    if (!GuideGate(RefreshStep)) {
        return;
    }
    // As with the other items, the press that answered step 2 finds the index at 3 and is given
    // one item to use.
    if (StageID() == TutorialStage && CurrentIndex == RefreshStep + 1 && GuidesShown()) {
        AddStock(SubCD);
    }
    if (!TakeStock(SubCD)) {
        Tip(2517);
        return;
    }
    RefreshPanelItemCount();
    ItemBase::Use<ItemRefreshCD>(GetEngine());
}

void UIPanelBattle::Item2ButtonOnClick() {
    ItemBase::Use<ItemKillAll>(GetEngine());
}

void UIPanelBattle::CastalDenfenseButton() {
    GameObject* finger = Guide1Finger.Get();
    // The strike waits while Guide1Finger is visible, because that prompt asks for the first slot
    // and must be answered there.
    if (!CastalDefenseReady() || (finger && finger->IsActiveInHierarchy())) {
        return;
    }
    if (GameObject* effect = CreateGameObject::CreateGameObjectMethod(
            GetEngine(), std::string(GameDefines::SkillPath) + "CastleDefense")) {
        effect->AddComponent<NoAnimationDeleteObj>();
    }
    // The item gets the attack raised by the upgrades, not the base value from the table.
    ItemBase::Use<ItemCastalDefense>(GetEngine(), {_castleDefenseAttack});
    if (AudioManager* audio = Globals::Instance().MAudioManager.Get()) {
        audio->PlayBoomSound();
    }
    SetCastalDefenseCD();
    _achieveEventPublisher.NotifyAchieveCastleDefense();
    // Using the strike answers the guide that asked for it, so the pause ends here.
    if (_isShowGuide) {
        Globals::Instance().ModifyTimeScale(TimeEnum::Battle);
        _isShowGuide = false;
        HideGuide(Guide2Finger.Get());
    }
}

// Sets the timers to their full periods instead of -1, so that the next Update ends them in the
// usual way, which also fills the sprites and shows the range marker.
void UIPanelBattle::ClearAllCD() {
    mTimeCastalDefense = _castleDefenseCD;
    for (const auto& [slot, cd] : _actorMonsterCDList) {
        if (cd != -1) {
            mTime[slot] = static_cast<float>(cd);
        }
    }
}

// Swaps the two button groups between front and rear. Stage 1 does not allow it, and the tutorial
// ignores it until the swipe prompt of step 8 is up.
void UIPanelBattle::ChangePanel() {
    int stage = StageID();
    if (stage == TutorialStage && GuidesShown()) {
        if (CurrentIndex == SwipeStep && isCanClick) {
            // The result is not needed: the condition above already meets what the gate asks for,
            // and the call uses up the step before the swap goes on.
            GuideGate(SwipeStep);
        } else if (CurrentIndex < TutorialOver) {
            return;
        }
    }
    if (stage == 1) {
        return;
    }
    GameObject* one = PanelOne.Get();
    GameObject* two = PanelTwo.Get();
    if (!one || !two) {
        return;
    }
    auto* tweenOne = one->GetComponent<platform::TweenPosition>();
    auto* tweenTwo = two->GetComponent<platform::TweenPosition>();
    // During a movement a group stands at neither of its places, and the comparisons below would
    // choose the wrong direction, so a swap must finish before the next begins.
    if ((tweenOne && tweenOne->IsPlaying()) || (tweenTwo && tweenTwo->IsPlaying())) {
        return;
    }
    // The group in front is lit, clickable and drawn over the other one.
    auto place = [](GameObject& group, platform::TweenPosition* tween, const glm::vec3& from,
                    const glm::vec3& to, bool front) {
        for (UISprite* s : group.GetComponentsInChildren<UISprite>(true)) {
            SetRgb(*s, front ? Lit : Dimmed);
        }
        for (UIButton* b : group.GetComponentsInChildren<UIButton>(true)) {
            // The buttons of the rear group are switched off, so a press reaches only the group in
            // front.
            b->SetEnabled(front);
        }
        if (auto* w = group.GetComponent<platform::UIWidget>()) {
            w->SetDepth(front ? 1 : 0);
        }
        // A group without a tween gets one at its first swap, with 0.3 s. One that is already
        // there keeps its own duration.
        if (!tween) {
            tween = group.AddComponent<platform::TweenPosition>();
            tween->SetDuration(0.3f);
        }
        tween->SetFrom(from);
        tween->SetTo(to);
        // The same tween serves both directions, so it is set back to its new start before it
        // plays.
        tween->ResetToBeginning();
        tween->PlayForward();
    };
    // Each group's place tells which way it goes: group one at OneFront moves to the rear, and
    // group two at TwoBehind comes forward.
    if (one->GetTransform().GetLocalPosition() != OneFront) {
        place(*one, tweenOne, OneBehind, OneFront, true);
    } else {
        place(*one, tweenOne, OneFront, OneBehind, false);
    }
    if (two->GetTransform().GetLocalPosition() != TwoBehind) {
        place(*two, tweenTwo, TwoFront, TwoBehind, false);
    } else {
        place(*two, tweenTwo, TwoBehind, TwoFront, true);
    }
}

void UIPanelBattle::controlButtonOnClick() {
    // In the tutorial and during a guide the pause belongs to the prompt, and this button must not
    // lift it.
    if (StageID() == TutorialStage || _isShowGuide) {
        return;
    }
    if (GetEngine().GetTime().TimeScale() == 0.0f) {
        Globals::Instance().ModifyTimeScale(TimeEnum::Normal);
    } else {
        Globals::Instance().ModifyTimeScale(TimeEnum::Pause);
        if (GameObject* option = OptionPanel.Get()) {
            option->SetActive(true);
        }
    }
}

void UIPanelBattle::ContinueButtonClick() {
    if (GameObject* option = OptionPanel.Get()) {
        option->SetActive(false);
    }
    // The pause that opened the box left the time scale at 0, so this call takes the resuming
    // branch.
    controlButtonOnClick();
}

void UIPanelBattle::backBattleMapButtonOnClick() {
    Globals& g = Globals::Instance();
    // The scale is global and may be 0 from the pause, so it is restored before the scene changes.
    g.ModifyTimeScale(TimeEnum::Normal);
    if (ScenesManager* scenes = g.MScenesManager.Get()) {
        // The endless stage returns to the menu scene, the others to the battle map.
        if (StageID() == BattleScene::EndlessStage) {
            scenes->ChangeScene("MenuScene", GameState::GAME_STATE_SELECTSCENE);
        } else {
            scenes->ChangeScene("BattleMap", GameState::GAME_STATE_BATTLEMAP);
        }
    }
    Close();
    if (AudioManager* audio = g.MAudioManager.Get()) {
        audio->SceneMusic("NewMusic/VictoryIsLife");
    }
}

void UIPanelBattle::weiboShareButtonOnClick() {
    if (StageID() == TutorialStage) {
        return;
    }
    if (!GetEngine().SaveScreenshot("test.JPG")) {
        // A failed write is only logged, and the sharing goes on.
        platform::Log::Warning("UIPanelBattle: the screenshot test.JPG could not be written");
    }
    StartRoutine(ShareRoutine());
}

platform::Routine UIPanelBattle::ShareRoutine() {
    co_await platform::WaitForSeconds{1.0f};
    if (UIManager* ui = Manager()) {
        ui->GetUIPanel("UIPanelWeiboShare", true);
    }
    // This call is a toggle: it pauses a running battle and opens the option box, but resumes one
    // that was already paused.
    controlButtonOnClick();
}

void UIPanelBattle::AddStock(std::string_view kind) {
    if (DataCenter* data = Globals::Instance().MDataCenter.Get()) {
        std::string key = std::string(GameDefines::ItemRoot) + std::string(kind);
        data->SetShopListItem(key, data->GetShopListItem(key) + 1);
    }
}

int UIPanelBattle::Stock(std::string_view kind) const {
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    return data ? data->GetShopListItem(std::string(GameDefines::ItemRoot) + std::string(kind)) : 0;
}

// Takes one item and reports whether that worked. The stock is looked at first, so a kind with
// none left is refused without a change.
bool UIPanelBattle::TakeStock(std::string_view kind) {
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    std::string key = std::string(GameDefines::ItemRoot) + std::string(kind);
    if (!data || data->GetShopListItem(key) <= 0) {
        return false;
    }
    return data->SubShopListItem(key, 1);
}

void UIPanelBattle::Tip(int wordID) {
    UIManager* ui = Manager();
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    auto* tip = ui ? ui->GetUIPanel<UIPanelLabelTip>() : nullptr;
    if (tip) {
        // Without the tables the player sees the word's number in place of its text.
        tip->SetDescription(tables ? tables->GetWordText(wordID) : std::to_string(wordID));
    }
}

int UIPanelBattle::StageID() const {
    ScenesManager* scenes = Globals::Instance().MScenesManager.Get();
    // -1 stands for no scene manager.
    return scenes ? scenes->SceneID() : -1;
}

BattleScene* UIPanelBattle::Battle() const {
    return mBattleScene.Get();
}

float UIPanelBattle::GameSpeed() const {
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    const GameGlobalStruct* global = tables ? tables->GetGameGlobalConfig(1) : nullptr;
    // Without the record the normal speed counts as 1, which is then the scale that
    // speedButtonOnClick compares with.
    return global ? global->gameSpeed : 1.0f;
}
