/*
 * Runs the window shown at a battle's end, from hidden content to the next scene. OnCreate gathers
 * weak handles to the layout; Init binds the buttons, starts the pop-in and hides the result
 * parts, so it has to run before SetUIInfo and ShowSkillPart reveal them. The three-argument
 * SetUIInfo also sets _isEndless, which ConfirmButtonOnClick reads to choose the scene, while
 * isLock holds that click back until the pop-in ends. Layout handles are checked before use, so a
 * layout lacking a part loses just that part.
 */
#include "ui/panels/UIPanelResult.h"

#include <algorithm>
#include <charconv>

#include "battle/BattleScene.h"
#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "tables/DataTableManager.h"
#include "tables/StageConfig.h"
#include "ui/UICommon.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLabelTip.h"

using platform::GameObject;

namespace {

// A null pointer gives an empty handle, so OnCreate can pass in a lookup that found nothing.
template <class T> platform::Weak<T> WeakOf(T* t) {
    return t ? t->template GetWeak<T>() : platform::Weak<T>();
}

// For a GameObject pointer this plain overload wins over the template, because the handle comes
// from GetWeak without a type argument.
platform::Weak<GameObject> WeakOf(GameObject* o) {
    return o ? o->GetWeak() : platform::Weak<GameObject>();
}

std::string Word(int id) {
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    return tables ? tables->GetWordText(id) : std::string();
}

// "{0}" in a word text replaced by value.
std::string Fill(std::string text, const std::string& value) {
    // Just the first marker is replaced, and 3 is its length: "+{0} EXP" with "50" gives "+50
    // EXP". A text without the marker comes back unchanged.
    size_t at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

void Show(const platform::Weak<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) {
        g->SetActive(shown);
    }
}

void ShowLabel(const platform::Weak<platform::UILabel>& l, bool shown) {
    if (platform::UILabel* label = l.Get()) {
        label->GetGameObject().SetActive(shown);
    }
}

} // namespace

void UIPanelResult::OnCreate() {
    mExp = WeakOf(FindLayoutComponent<platform::UILabel>("mExp"));
    mSuccessLabel1 = WeakOf(FindLayoutComponent<platform::UILabel>("mSuccessLabel1"));
    mSuccessLabel2 = WeakOf(FindLayoutComponent<platform::UILabel>("mSuccessLabel2"));
    mFailedLabel = WeakOf(FindLayoutComponent<platform::UILabel>("mFailedLabel"));
    HighScoreLabel = WeakOf(FindLayoutComponent<platform::UILabel>("HighScoreLabel"));
    mMoneyObj = WeakOf(FindLayoutChild("mMoneyObj"));
    mDiamondObj = WeakOf(FindLayoutChild("mDiamondObj"));
    mSkillPartsObj = WeakOf(FindLayoutChild("mSkillPartsObj"));
    mAnimationPart = WeakOf(FindLayoutChild("mAnimationPart"));
    gameObjectEffect = WeakOf(FindLayoutChild("gameObjectEffect"));
    SkillPart = WeakOf(FindLayoutChild("SkillPart"));
    HighScoreObj = WeakOf(FindLayoutChild("HighScoreObj"));
    mConfirmButton = WeakOf(FindLayoutComponent<platform::UIButton>("mConfirmButton"));
    HighScoreWeibo = WeakOf(FindLayoutComponent<platform::UIButton>("HighScoreWeibo"));
    SuccessSprite = WeakOf(FindLayoutComponent<platform::UISprite>("SuccessSprite"));
    FailedSprite = WeakOf(FindLayoutComponent<platform::UISprite>("FailedSprite"));
}

void UIPanelResult::OnFirstFrame() {
    if (DataCenter* data = Globals::Instance().MDataCenter.Get()) {
        data->ResetWishLevel();
    }
}

void UIPanelResult::Init() {
    // Takes effect once: a second run would hide results already shown and lock the confirm again.
    if (mInitDone) {
        return;
    }
    mInitDone = true;
    if (platform::UIButton* b = mConfirmButton.Get()) {
        b->ClearClicks();
        b->AddClick([this] { ConfirmButtonOnClick(); });
    }
    if (platform::UIButton* b = HighScoreWeibo.Get()) {
        b->ClearClicks();
        b->AddClick([this] { WeiboButtonOnClick(); });
    }
    GameObject* battleObject = GetEngine().FindObject(BattleScene::ObjectName);
    mBattleScene = WeakOf(battleObject ? battleObject->GetComponent<BattleScene>() : nullptr);
    // A text of at most three bytes counts as a placeholder and gets a default caption, a longer
    // one stays. ShowSkillPart later writes the drop's name here.
    if (platform::UILabel* label = mSuccessLabel2.Get(); label && label->GetText().size() <= 3) {
        label->SetText(Fill(Word(230), Word(205)));
    }
    isLock = true;
    if (GameObject* part = mAnimationPart.Get()) {
        // Zero scale is set at once, so the part does not appear at full size before the tween's
        // first step.
        part->GetTransform().SetLocalScale(glm::vec3(0.0f));
        platform::TweenScale* tween =
            platform::TweenScale::Begin(*part, PopInSeconds, glm::vec3(1.0f));
        tween->SetFrom(glm::vec3(0.0f));
        tween->SetEasing(platform::UIEasing::Bounce);
        // Leaves callWhenFinished as the one handler, even if the tween handed back already
        // carried others.
        tween->ClearFinished();
        tween->AddFinished([this] { callWhenFinished(); });
    } else {
        // Nothing pops in, so nothing holds the confirm back.
        isLock = false;
    }
    // Nothing shows until the battle end says what happened.
    for (auto* o : {&mMoneyObj, &mDiamondObj, &mSkillPartsObj, &HighScoreObj, &gameObjectEffect}) {
        Show(*o, false);
    }
    for (auto* l : {&mExp, &mSuccessLabel1, &mSuccessLabel2, &mFailedLabel}) {
        ShowLabel(*l, false);
    }
    if (platform::UIButton* b = HighScoreWeibo.Get()) {
        b->GetGameObject().SetActive(false);
    }
}

void UIPanelResult::ShowArt(bool isSccess) {
    if (platform::UISprite* s = SuccessSprite.Get()) {
        s->SetEnabled(isSccess);
    }
    if (platform::UISprite* s = FailedSprite.Get()) {
        s->SetEnabled(!isSccess);
    }
    Show(gameObjectEffect, isSccess);
}

// Victory puts exp into word 228, and ShowSkillPart supplies the drop. Defeat ignores exp and
// writes word 229 into mExp, with line breaks converted and double quotes removed.
void UIPanelResult::SetUIInfo(bool isSccess, int exp) {
    ShowArt(isSccess);
    if (isSccess) {
        if (platform::UILabel* label = mSuccessLabel1.Get()) {
            label->SetText(Fill(Word(228), std::to_string(exp)));
        }
        ShowLabel(mSuccessLabel1, true);
        ShowLabel(mSuccessLabel2, true);
        Show(mMoneyObj, true);
    } else {
        std::string text = UICommon::ReplaceEnter(Word(229));
        text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
        if (platform::UILabel* label = mExp.Get()) {
            label->SetText(text);
        }
        ShowLabel(mExp, true);
    }
    Show(HighScoreObj, false);
}

// isSccess chooses just the art here; the score goes into mFailedLabel either way.
void UIPanelResult::SetUIInfo(bool isSccess, int number, int /*state*/) {
    _isEndless = true;
    ShowArt(isSccess);
    int best = number;
    if (DataCenter* data = Globals::Instance().MDataCenter.Get()) {
        // Stays true when no entry exists, so the first score is stored as the best.
        bool store = true;
        if (data->DataHasKey(HighScoreKey)) {
            std::string stored = data->GetDataString(HighScoreKey);
            int value = 0;
            auto [p, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
            // The whole string has to parse: "12a" stops at the a, and a value too big for an int
            // reports an error, so both are logged and replaced.
            if (ec == std::errc() && p == stored.data() + stored.size()) {
                // Against a stored 120, a score of 150 is written and shown as best, while 90 or
                // another 120 leaves the entry alone and shows 120.
                store = value < number;
                best = store ? number : value;
            } else {
                platform::Log::Error(std::string(HighScoreKey) + ": \"" + stored +
                                     "\" is not a whole number; the new score replaces it");
            }
        }
        if (store) {
            data->SetDataString(HighScoreKey, std::to_string(number));
        }
    }
    if (platform::UILabel* label = mFailedLabel.Get()) {
        label->SetText(Word(2533) + std::to_string(number) + "\r\n\r\n" + Word(2543) + "  " +
                       std::to_string(best));
    }
    ShowLabel(mFailedLabel, true);
    if (platform::UIButton* b = HighScoreWeibo.Get()) {
        b->GetGameObject().SetActive(true);
    }
}

void UIPanelResult::ShowSkillPart() {
    BattleScene* battle = mBattleScene.Get();
    if (platform::UILabel* label = mSuccessLabel2.Get()) {
        label->SetText(Fill(Word(230), battle ? battle->GetDropOutName() : std::string()));
    }
    // Index 42 still shows the skill part and 43 the diamond. Without a battle scene the skill
    // part shows and the name is empty.
    bool diamond = battle && battle->GetDropOutIndex() > 42;
    Show(mDiamondObj, diamond);
    Show(mSkillPartsObj, !diamond);
}

void UIPanelResult::ConfirmButtonOnClick() {
    if (isLock) {
        return;
    }
    Globals& g = Globals::Instance();
    g.ModifyTimeScale(TimeEnum::Normal);
    // Fetched before Close, so that deleting the battle panel does not have to ask a closed window
    // for its manager.
    UIManager* ui = Manager();
    Close();
    if (ui) {
        ui->DeleteWindow("UIPanelBattle", true);
    }
    if (AudioManager* audio = g.MAudioManager.Get()) {
        audio->SceneMusic("NewMusic/VictoryIsLife");
    }
    ScenesManager* scenes = g.MScenesManager.Get();
    if (!scenes) {
        return;
    }
    DataCenter* data = g.MDataCenter.Get();
    // The endless stage is tested first, so its confirm leaves is42Success untouched.
    if (_isEndless) {
        scenes->ChangeScene("MenuScene", GameState::GAME_STATE_SELECTSCENE);
    } else if (data && data->is42Success) {
        // Cleared on use, so the flag sends the player to the menu once and later confirms lead to
        // the battle map.
        data->is42Success = false;
        scenes->ChangeScene("MenuScene", GameState::GAME_STATE_SELECTSCENE);
    } else {
        scenes->ChangeScene("BattleMap", GameState::GAME_STATE_BATTLEMAP);
    }
}

// A failed screenshot is just logged; the share panel opens all the same. The capture is requested
// before that panel exists.
void UIPanelResult::WeiboButtonOnClick() {
    if (!GetEngine().SaveScreenshot("test.JPG")) {
        platform::Log::Warning("UIPanelResult: the screenshot test.JPG could not be written");
    }
    StartRoutine(ShareRoutine());
}

platform::Routine UIPanelResult::ShareRoutine() {
    co_await platform::WaitForSeconds{1.0f};
    // The manager is looked up after the wait, not carried across it.
    if (UIManager* ui = Manager()) {
        ui->GetUIPanel("UIPanelWeiboShare", true);
    }
}

// Outside debug the stage's usePower is paid before any scene change; a refused payment shows word
// 65 and leaves the panel as it is.
void UIPanelResult::ReStartGame() {
    Globals& g = Globals::Instance();
    ScenesManager* scenes = g.MScenesManager.Get();
    if (!g.MIsDebug) {
        DataTableManager* tables = g.MDataTableManager.Get();
        const StageStruct* stage =
            tables && scenes ? tables->GetStageConfig(scenes->SceneID()) : nullptr;
        CurrencyManager* currency = g.MCurrencyManager.Get();
        // A stage without a config row costs 0, while a missing currency manager counts as a
        // refusal.
        if (!currency || !currency->ReducePower(stage ? stage->usePower : 0)) {
            if (UIManager* ui = Manager()) {
                if (auto* tip = ui->GetUIPanel<UIPanelLabelTip>()) {
                    tip->SetDescription(Word(65));
                }
            }
            return;
        }
    }
    if (!scenes) {
        return;
    }
    if (scenes->SceneID() == BattleScene::EndlessStage) {
        scenes->ChangeScene("MenuScene", GameState::GAME_STATE_SELECTSCENE);
    } else {
        scenes->ChangeScene("Battle", GameState::GAME_STATE_BATTLE);
    }
}
