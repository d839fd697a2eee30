/*
 * Leads the player from the main menu to the battle map, the endless battle, the login scene and
 * the achievement and skill panels. What opens depends on the stored progress that FinishSceneID
 * reads, and a refused choice mostly answers with a word in the tip panel. The story button picks
 * between the tutorial, the chapter chooser and the chapter 1 map. The chosen chapter travels in
 * DataCenter's ChapterLevel and a battle's stage in ScenesManager's scene id, so both are set
 * before the scene change is requested.
 */
#include "ui/panels/UIPanelMenu.h"

#include <algorithm>
#include <string>

#include <glm/glm.hpp>

#include "core/GameState.h"
#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "frame/ScenesManager.h"
#include "platform/object/GameObject.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UISprite.h"
#include "profile/DataCenter.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "ui/UICommon.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLabelTip.h"

namespace {

// Where the chooser's card drops in from and lands.
constexpr glm::vec3 ChooserFrom(0.0f, 522.7201f, 0.0f);
// Only y differs from ChooserFrom, so the card moves in a straight vertical line of about 487
// units.
constexpr glm::vec3 ChooserTo(0.0f, 35.46267f, 0.0f);
constexpr float ChooserSeconds = 1.2f;

// Word ids of the tips shown when a choice is still locked.
constexpr int AchieveLockedWord = 2537;
constexpr int AgainstLockedWord = 2538;
constexpr int Chapter3LockedWord = 2810;
// The achievements open after stage 2, the endless battle after stage 20.
constexpr int AchieveAfterStage = 2;
constexpr int AgainstAfterStage = 20;
constexpr int EndlessStage = 127;
constexpr int TutorialStage = 0;

} // namespace

void UIPanelMenu::OnCreate() {
    auto bind = [this](platform::Weak<platform::UIButton>& field, std::string_view name) {
        if (auto* button = FindLayoutComponent<platform::UIButton>(name)) {
            field = button->GetWeak<platform::UIButton>();
        }
    };
    bind(mCardButton, "mCardButton");
    bind(mAgainstButton, "mAgainstButton");
    bind(mSkillButton, "mSkillButton");
    bind(mStoryButton, "mStoryButton");
    bind(mBackButton, "mBackButton");
    bind(mModeButton, "mModeButton");
    bind(mWeiboButton, "mWeiboButton");
    bind(mRateButton, "mRateButton");
    bind(mChapter1, "mChapter1");
    bind(mChapter2, "mChapter2");
    bind(mChapter3, "mChapter3");
    if (platform::GameObject* chooser = FindLayoutChild("mChObj")) {
        mChObj = chooser->GetWeak();
    }
}

void UIPanelMenu::Init() {
    // action is a generic parameter because every lambda passed in has its own type. A button that
    // was not found gets neither handler nor caption.
    auto wire = [](platform::Weak<platform::UIButton>& field, auto action, bool caption) {
        if (platform::UIButton* button = field.Get()) {
            button->AddClick(action);
            if (caption) {
                UICommon::SetLabelLanguage(button->GetGameObject());
            }
        }
    };
    wire(
        mCardButton, [this] { OnCardButton(); }, true);
    wire(
        mAgainstButton, [this] { OnAgainstButton(); }, true);
    wire(
        mSkillButton, [this] { OnSkillButton(); }, true);
    wire(
        mStoryButton, [this] { OnStoryButton(); }, true);
    wire(
        mBackButton, [this] { OnBackButton(); }, true);
    wire(
        mModeButton, [this] { OnModeButton(); }, false);
    wire(
        mChapter1, [this] { OnChapterButton(1); }, true);
    wire(
        mChapter2, [this] { OnChapterButton(2); }, true);
    wire(
        mChapter3, [this] { OnChapterButton(3); }, true);
    // The chooser's title belongs to no button, so wire does not reach it and its caption is set
    // here.
    if (platform::GameObject* chooser = mChObj.Get()) {
        if (platform::GameObject* title = chooser->FindChild("AnimationPart/Title")) {
            UICommon::SetLabelLanguage(*title);
        }
    }
}

// Turns on the marker on the card button; it stays until OnCardButton turns it off.
void UIPanelMenu::SetAchieveAlertVisible() {
    if (platform::GameObject* alert = AchieveAlert()) {
        alert->SetActive(true);
    }
}

void UIPanelMenu::OnStoryButton() {
    ClickSound();
    Globals& g = Globals::Instance();
    DataCenter* data = Globals::Resolve(g.MDataCenter, *this);
    if (!data) {
        return;
    }
    // A missing NewbieGuide key marks the first start. In debug mode this branch is skipped and
    // the key is not written, so a later normal run can still enter the tutorial.
    if (!data->DataHasKey(GameDefines::NewbieGuide) && !g.MIsDebug) {
        // The very first start: the tutorial battle, with a starter stock of every consumable.
        data->BeginBatch();
        // The key is written before the battle begins, so leaving the tutorial early does not
        // bring it back on the next press.
        data->SetDataString(GameDefines::NewbieGuide, "1");
        for (std::string_view item : {GameDefines::AddBlood, GameDefines::SubCD,
                                      GameDefines::AddMoney, GameDefines::DoubleSpeed}) {
            // Each stock is stored under ItemRoot followed by the item's name, and all four get
            // the same FirstStartItems count.
            data->SetShopListItem(std::string(GameDefines::ItemRoot) + std::string(item),
                                  FirstStartItems);
        }
        data->CommitBatch();
        if (ScenesManager* scenes = Globals::Resolve(g.MScenesManager, *this)) {
            scenes->SetSceneID(TutorialStage);
            scenes->ChangeScene(std::string(GameDefines::BattleScene),
                                GameState::GAME_STATE_BATTLE);
        }
        Close();
        return;
    }
    // With no progress stored FinishSceneID gives -1, so a new player goes straight on to chapter
    // 1 without seeing the chooser.
    if (FinishSceneID() > Chapter1LastStage) {
        if (platform::GameObject* chooser = mChObj.Get()) {
            chooser->SetActive(true);
            if (platform::GameObject* part = chooser->FindChild("AnimationPart")) {
                // An earlier showing leaves the card at ChooserTo. It has to be put back at the
                // top first, since Begin is given only the time and the target.
                part->GetTransform().SetLocalPosition(ChooserFrom);
                platform::TweenPosition::Begin(*part, ChooserSeconds, ChooserTo)
                    ->SetEasing(platform::UIEasing::Bounce);
            }
        }
        // The panel stays open here: the scene changes only once a chapter button is pressed, and
        // OnModeButton can dismiss the chooser instead.
        return;
    }
    data->ChapterLevel = 1;
    ChangeIntoBattleMap();
}

void UIPanelMenu::OnChapterButton(int chapter) {
    int finished = FinishSceneID();
    // Refused without a tip, because OnStoryButton opens the chooser only when this same limit has
    // been passed. Chapter 3 can still be locked at that point, so it explains itself.
    if (chapter == 2 && finished <= Chapter1LastStage) {
        return;
    }
    if (chapter == 3 && finished <= Chapter2LastStage) {
        ShowTip(Chapter3LockedWord);
        return;
    }
    if (DataCenter* data = Globals::Resolve(Globals::Instance().MDataCenter, *this)) {
        // Stored before the change of scene, as ChangeScene itself is told only the scene and the
        // game state, not the chapter.
        data->ChapterLevel = chapter;
    }
    ChangeIntoBattleMap();
}

void UIPanelMenu::OnModeButton() {
    if (platform::GameObject* chooser = mChObj.Get()) {
        chooser->SetActive(false);
    }
}

void UIPanelMenu::ChangeIntoBattleMap() {
    ClickSound();
    Close();
    if (ScenesManager* scenes = Globals::Resolve(Globals::Instance().MScenesManager, *this)) {
        scenes->ChangeScene(std::string(GameDefines::BattleMapScene),
                            GameState::GAME_STATE_BATTLEMAP);
    }
}

void UIPanelMenu::OnCardButton() {
    // The marker goes out on any press, even when the achievements turn out to be locked.
    if (platform::GameObject* alert = AchieveAlert()) {
        alert->SetActive(false);
    }
    ClickSound();
    // The comparison is strict: a stored 2 still shows the tip, and 3 opens the panel. Debug mode
    // passes whatever the progress.
    if (Globals::Instance().MIsDebug || FinishSceneID() > AchieveAfterStage) {
        UIManager* ui = Globals::Resolve(Globals::Instance().MUIManager, *this);
        if (UIWindow* achieve = ui ? ui->GetUIPanel("UIPanelAchieve", true) : nullptr) {
            achieve->HideWindow(true);
        }
        return;
    }
    ShowTip(AchieveLockedWord);
}

void UIPanelMenu::OnAgainstButton() {
    ClickSound();
    // Strict as well: a stored 20 gets the tip and 21 starts the endless battle.
    if (Globals::Instance().MIsDebug || FinishSceneID() > AgainstAfterStage) {
        if (ScenesManager* scenes = Globals::Resolve(Globals::Instance().MScenesManager, *this)) {
            // The id goes in first, because the tutorial and the endless battle load the same
            // BattleScene and differ here only by this number.
            scenes->SetSceneID(EndlessStage);
            scenes->ChangeScene(std::string(GameDefines::BattleScene),
                                GameState::GAME_STATE_BATTLE);
        }
        Close();
        return;
    }
    ShowTip(AgainstLockedWord);
}

void UIPanelMenu::OnSkillButton() {
    ClickSound();
    // An existing panel is handed back as it is, hidden or not.
    if (UIManager* ui = Globals::Resolve(Globals::Instance().MUIManager, *this)) {
        ui->GetUIPanel("UIPanelSkillUpgrade", true);
    }
}

void UIPanelMenu::OnBackButton() {
    ClickSound();
    // The picture changes before the window closes. A missing button, background or sprite skips
    // only this step, and the return to the login scene goes on.
    if (platform::UIButton* back = mBackButton.Get()) {
        if (platform::GameObject* background = back->GetGameObject().FindChild("Background")) {
            if (auto* sprite = background->GetComponent<platform::UISprite>()) {
                sprite->SetSpriteName("Return2");
            }
        }
    }
    Close();
    if (ScenesManager* scenes = Globals::Resolve(Globals::Instance().MScenesManager, *this)) {
        scenes->ChangeScene(std::string(GameDefines::LoginScene), GameState::GAME_STATE_LOGIN);
    }
}

// Gives the stored finished stage, or -1 when there is none or no data centre. Stage ids start at
// 0 with the tutorial, so 0 could not stand for "nothing finished"; -1 also fails the tests
// against 2 and 20.
int UIPanelMenu::FinishSceneID() const {
    DataCenter* data = Globals::Resolve(Globals::Instance().MDataCenter, *this);
    if (!data || !data->DataHasKey(GameDefines::FinishSceneID)) {
        return -1;
    }
    return data->GetDataInt(GameDefines::FinishSceneID);
}

void UIPanelMenu::ClickSound() const {
    if (AudioManager* audio = Globals::Resolve(Globals::Instance().MAudioManager, *this)) {
        audio->PlayNormalSound();
    }
}

void UIPanelMenu::ShowTip(int wordID) {
    Globals& g = Globals::Instance();
    UIManager* ui = Globals::Resolve(g.MUIManager, *this);
    DataTableManager* tables = Globals::Resolve(g.MDataTableManager, *this);
    // Both managers are checked before the tip panel is requested, so it is not opened without a
    // text to put in it.
    if (!ui || !tables) {
        return;
    }
    if (auto* tip = ui->GetUIPanel<UIPanelLabelTip>()) {
        std::string text = tables->GetWordText(wordID);
        // Double quotes are dropped wherever they occur, not just at the ends: "Clear "stage" 2"
        // would show as Clear stage 2.
        text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
        tip->SetDescription(text);
    }
}

// Looked up afresh on each call, so no reference to the marker is kept. The result can be null and
// both callers test it.
platform::GameObject* UIPanelMenu::AchieveAlert() const {
    platform::UIButton* card = mCardButton.Get();
    return card ? card->GetGameObject().FindChild("Alert") : nullptr;
}
