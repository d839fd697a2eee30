/*
 * Runs one battle from setup to stored result. Awake copies the stage and global records, and
 * Initialize dresses the scene, resolves the unit lists and sets the timers. Update then pays
 * money, drains the actor castle on hard stages and releases reserves and waves through CreateNPC.
 * Changes to castle blood are clamped at 0 and passed to CheckIsOver, which opens the result
 * panel, sets uiPanelResultState to stop Update and bar a second reward, and stores the outcome
 * through RewardWin or RecordDefeat and StoreProgress.
 */
#include "battle/BattleScene.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "battle/BattleLayers.h"
#include "battle/FallingStoneMove.h"
#include "battle/MonsterBase.h"
#include "battle/NPCManager.h"
#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "core/GuideManager.h"
#include "frame/AudioManager.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/fx/ShakePosition.h"
#include "platform/fx/TextMesh.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "tables/CastleUpgradeConfig.h"
#include "tables/DataTableManager.h"
#include "tables/DropOutConfig.h"
#include "tables/GameDefines.h"
#include "tables/MathEvaluate.h"
#include "tables/MonsterConfig.h"
#include "ui/IUIPanelBattle.h"
#include "ui/IUIPanelResult.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLabelTip.h"

using platform::Log;

namespace {

constexpr int CastleBloodUpgrade = 26;
constexpr int MoneyRateUpgrade = 28;
constexpr int DiamondDropsFrom = 43;
constexpr int DiamondTipWord = 221;
// Offset in z from the castle for each lane, in steps of 0.01, so units in different lanes stand
// at different depths. CreateNPC indexes this array with the lane it draws.
constexpr float LaneDepth[BattleScene::LaneCount] = {-0.1f, -0.11f, -0.12f, -0.13f, -0.14f, -0.15f};
// Height added to a unit's own y for each lane, in steps of 0.07. Initialize copies it into the
// seed list of both sides, so lane n means the same height for each.
constexpr float LaneSeed[BattleScene::LaneCount] = {0.2f, 0.13f, 0.06f, -0.01f, -0.08f, -0.15f};
constexpr std::string_view NewActorTipPanel = "UIPanelNewActorTip";
constexpr std::string_view FirstGamePanel = "UIPanelFirstGame";

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // std::tolower is undefined for negative values other than EOF, hence the cast through
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) {
        --e;
    }
    return std::string(s.substr(b, e - b));
}

// Gives at least one piece, and keeps empty ones: "3||5" becomes "3", "" and "5", and an empty
// text becomes one empty piece. Callers rely on ParseInt to turn the empty pieces away.
std::vector<std::string> SplitBar(std::string_view s) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t bar = s.find('|', start);
        pieces.emplace_back(s.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) {
            return pieces;
        }
        start = bar + 1;
    }
}

// The whole trimmed text must be one number that fits an int: " 12 " gives 12, while "12a", "" and
// an overflowing value give nothing. Callers choose their own fallback.
std::optional<int> ParseInt(std::string_view s) {
    std::string t = Trim(s);
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
        return std::nullopt;
    }
    return v;
}

// The won mark of a stage: its chapter, none from stage 119 on.
int WonMark(int stage) {
    if (stage <= 42) {
        return 1;
    }
    if (stage <= 84) {
        return 2;
    }
    return stage <= 118 ? 3 : 0;
}

void SetSpriteScale(platform::GameObject& o, float s) {
    if (auto* r = o.GetComponent<platform::SpriteRenderer>()) {
        r->SetSpriteScale({s, s});
    }
}

void SetLocalY(platform::GameObject& o, float y) {
    glm::vec3 p = o.GetTransform().GetLocalPosition();
    o.GetTransform().SetLocalPosition({p.x, y, p.z});
}

} // namespace

void BattleScene::Configure(const platform::Settings& settings) {
    mActorCastleName = settings.GetString("actorCastle", mActorCastleName);
    mEnemyCastleName = settings.GetString("enemyCastle", mEnemyCastleName);
}

// Looked up at each use rather than kept, so a panel that is missing or of another type comes back
// as null and the callers skip their money step.
IUIPanelBattle* BattleScene::BattlePanel() const {
    UIManager* ui = Windows();
    return ui ? dynamic_cast<IUIPanelBattle*>(ui->FindUIPanel(IUIPanelBattle::ClassWindowName))
              : nullptr;
}

UIManager* BattleScene::Windows() const {
    return Globals::Resolve(Globals::Instance().MUIManager, *this);
}

void BattleScene::Awake() {
    if (mSetUp) {
        return;
    }
    // Set before the work starts, so a further Awake leaves a running battle alone instead of
    // resetting its waves and blood.
    mSetUp = true;
    Globals& g = Globals::Instance();
    UIManager* ui = Windows();
    if (ui) {
        // The panel may be missing (no layout yet): the battle runs without its money then.
        ui->GetUIPanel(IUIPanelBattle::ClassWindowName);
    }
    GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_BATTLE);
    ScenesManager* scenes = g.MScenesManager.Get();
    // Without a scenes manager the stage is -1, which takes the same path as a stage with no
    // record if the table has none for it.
    mStageID = scenes ? scenes->SceneID() : -1;
    DataTableManager* tables = g.MDataTableManager.Get();
    const StageStruct* stage = tables ? tables->GetStageConfig(mStageID) : nullptr;
    if (stage) {
        // The record is copied, so the battle keeps its own values and holds no pointer into the
        // table.
        stageConfig = *stage;
    } else {
        Log::Error("StageConfig has no record " + std::to_string(mStageID) +
                   "; the battle has no waves, castles of 0 blood wait for a hit");
    }
    const GameGlobalStruct* global = tables ? tables->GetGameGlobalConfig(1) : nullptr;
    if (global) {
        gameGlobalConfig = *global;
    } else {
        Log::Error("GameGlobalConfig has no record 1; the battle has no money rate");
    }
    uiPanelResultState = false;
    if (DataCenter* data = g.MDataCenter.Get()) {
        data->IsFlagLock = false;
    }
    // Has to come after both records are copied and the battle panel is requested, because it
    // sends the starting money to that panel and computes blood and money rate from the records.
    Initialize();
    // Three stone timers that all start at 0 and grow by the same step, so they run out in the
    // same frame; each then makes its own roll.
    fallingTimeList.assign(3, 0.0f);
    const platform::Screen& screen = GetEngine().GetScreen();
    // Screens at least twice as wide as high get a fixed camera size. The height test comes first
    // to keep the division away from zero.
    if (screen.height > 0 && screen.width / screen.height >= 2) {
        if (platform::Camera* camera = GetEngine().GetMainCamera()) {
            camera->SetOrthographicSize(1.75f);
        }
    }
}

// The castles, the strike marker and the flag are looked up only while their references are empty,
// so one that is already set is kept. The three backdrop renderers are looked up each time. A name
// that is not found leaves an empty reference, which the users of these fields test for.
void BattleScene::FindSceneObjects() {
    platform::Engine& engine = GetEngine();
    auto object = [&](std::string_view name) {
        platform::GameObject* o = engine.FindObject(name);
        return o ? o->GetWeak() : platform::Weak<platform::GameObject>();
    };
    auto sprite = [&](std::string_view name) {
        platform::GameObject* o = engine.FindObject(name);
        auto* r = o ? o->GetComponent<platform::SpriteRenderer>() : nullptr;
        return r ? r->GetWeak<platform::SpriteRenderer>()
                 : platform::Weak<platform::SpriteRenderer>();
    };
    if (!ActorCastle.Get()) {
        ActorCastle = object(mActorCastleName);
    }
    if (!EnemyCastle.Get()) {
        EnemyCastle = object(mEnemyCastleName);
    }
    if (!DefenseRange.Get()) {
        // Hidden until the battle panel aims the strike, so looked for under its zone.
        platform::GameObject* zone = engine.FindObject("CastleDefense");
        platform::GameObject* marker = zone ? zone->FindChild("DefenseRange") : nullptr;
        DefenseRange = marker ? marker->GetWeak() : object("DefenseRange");
    }
    if (!FlagObj.Get()) {
        // Found before it is hidden: a hidden object is not found by name.
        FlagObj = object("FlagObj");
    }
    Background = sprite("Background");
    Road = sprite("Road");
    Sky = sprite("Sky");
}

void BattleScene::Initialize() {
    // The lookups must come first: the dressing steps work through the references they fill, and
    // DressBackdrops may hide the flag, after which it could no longer be found by name.
    FindSceneObjects();
    DressCastles();
    DressBackdrops();
    if (IUIPanelBattle* panel = BattlePanel()) {
        panel->UpdateMoney(static_cast<float>(stageConfig.moneyInit), true);
    }
    // startTime is the moment on the configTime clock after which the next wave unit is due. It
    // begins as the delay before the first unit, and WaveStep moves it on after each one.
    startTime = stageConfig.startTime;
    interval = stageConfig.interval;
    // Indexed by waveNumber, so it needs an entry for each wave kept below; that is why the loop
    // stops at its size.
    intervalList = {stageConfig.interval,  stageConfig.interval2, stageConfig.interval3,
                    stageConfig.interval4, stageConfig.interval5, stageConfig.interval6,
                    stageConfig.interval7};
    waveNumber = 0;
    waveTime = stageConfig.wavetime;
    actorRandomSeed.assign(std::begin(LaneSeed), std::end(LaneSeed));
    enemyRandomSeed.assign(std::begin(LaneSeed), std::end(LaneSeed));

    // Every list is resolved once here: a bad piece is logged with its stage and field and left
    // out, so the battle never meets it again.
    mWaves.clear();
    for (const auto& [index, text] : stageConfig.wave) {
        // The index counts from 0 and must equal the number of waves kept so far. With indexes 0,
        // 1 and 3, the first two are kept, the third is logged as "wave4" and reading stops.
        if (index != static_cast<int>(mWaves.size()) || mWaves.size() >= intervalList.size()) {
            Log::Error("StageConfig record " + std::to_string(mStageID) + " field wave" +
                       std::to_string(index + 1) + ": waves must be numbered 1 to 7 without gaps");
            break;
        }
        // A wave whose pieces were all left out is still added, as an empty list, so the later
        // waves keep their numbers and their intervals.
        mWaves.push_back(ParseSplit(text, "wave" + std::to_string(index + 1)));
    }
    InitMonsterSplit();
    // Starting from a fresh Reserve clears the progress of the release along with the settings.
    // The timer begins at one interval, because ReserveStep releases the first unit without
    // waiting for it.
    mBloodState1 = Reserve{};
    mBloodState1.split = ParseSplit(stageConfig.mWaveTrigger1, "mWaveTrigger1");
    mBloodState1.interval = mBloodState1.timer = stageConfig.mWaveInterval1;
    mBloodState1.bloodPercent = stageConfig.mCastleBloodPercent1;
    mBloodState2 = Reserve{};
    mBloodState2.split = ParseSplit(stageConfig.mWaveTrigger2, "mWaveTrigger2");
    mBloodState2.interval = mBloodState2.timer = stageConfig.mWaveInterval2;
    mBloodState2.bloodPercent = stageConfig.mCastleBloodPercent2;

    Globals& g = Globals::Instance();
    if (NPCManager* npc = Globals::Resolve(g.MNPCManager, *this)) {
        npc->Reset();
    }
    if (AudioManager* audio = g.MAudioManager.Get()) {
        audio->ResetAudioCount();
    }
    if (UIManager* ui = Windows()) {
        // Both an empty field and "-1" mean that the stage introduces no new unit, so no tip is
        // opened.
        if (Trim(stageConfig.mNewActorInfo) != "-1" && !stageConfig.mNewActorInfo.empty()) {
            // The tip panel's content is its own business once it exists.
            ui->GetUIPanel(NewActorTipPanel);
        }
        if (mStageID == 0) {
            ui->GetUIPanel(FirstGamePanel);
        }
    }
    // Compared in lower case, so the spelling of the table does not matter. DressBackdrops uses
    // the same test to place this sky; keep the two in step.
    mHasFallingStones = Lower(stageConfig.skybox).find("scene4") != std::string::npos;
    UpgradeActorMoneyPerSecond();
    Globals::Instance().ModifyTimeScale(TimeEnum::Normal);
}

void BattleScene::DressCastles() {
    if (platform::GameObject* enemy = EnemyCastle.Get();
        enemy && !stageConfig.enemyCastle.empty()) {
        if (auto* r = enemy->GetComponent<platform::SpriteRenderer>()) {
            r->SetSprite(stageConfig.enemyCastle);
        }
        // Castle sprites with "human" in their name get their own height and scale; the others
        // keep what the scene gave them.
        if (Lower(stageConfig.enemyCastle).find("human") != std::string::npos) {
            SetLocalY(*enemy, -0.1f);
            SetSpriteScale(*enemy, 0.2f);
        }
    }
    // Only stages 18 and 28 replace the player's castle; both replacements share one scale and
    // height.
    if (platform::GameObject* actor = ActorCastle.Get();
        actor && (mStageID == 18 || mStageID == 28)) {
        if (auto* r = actor->GetComponent<platform::SpriteRenderer>()) {
            r->SetSprite(mStageID == 18 ? "OrcCastal" : "DevilCastle");
        }
        SetSpriteScale(*actor, 0.15f);
        SetLocalY(*actor, 0.1f);
    }
    // The castles' walls meet the opposing units' range triggers only.
    for (bool isActor : {true, false}) {
        if (platform::GameObject* castle = isActor ? ActorCastle.Get() : EnemyCastle.Get()) {
            for (platform::BoxCollider* box : castle->GetComponents<platform::BoxCollider>()) {
                BattleLayers::MakeSideZone(*box, isActor);
            }
        }
    }
    auto label = [](platform::GameObject* castle, std::string_view name) {
        // The labels are looked for under the castle's parent, so they need not be children of the
        // castle itself. A castle without a parent gets an empty reference, and its label is then
        // not written.
        platform::Transform* parent = castle ? castle->GetTransform().GetParent() : nullptr;
        platform::GameObject* o = parent ? parent->GetGameObject().FindChild(name) : nullptr;
        auto* t = o ? o->GetComponent<platform::TextMesh>() : nullptr;
        return t ? t->GetWeak<platform::TextMesh>() : platform::Weak<platform::TextMesh>();
    };
    actorBlood = label(ActorCastle.Get(), "ActorBlood");
    enemyBlood = label(EnemyCastle.Get(), "EnemyBlood");
    // The argument is worked out first, and UpgradeActorCastle also stores the maximum in
    // _castleBlood, so the label written by this call already shows the right total. Passing true
    // sets the blood without testing for the end of the battle or shaking the castle.
    SetActorCastalBlood(UpgradeActorCastle(), true);
    SetEnemyCastalBlood(stageConfig.monsterCastal, true);
}

void BattleScene::DressBackdrops() {
    if (platform::SpriteRenderer* bg = Background.Get()) {
        bg->SetSprite(stageConfig.background);
        if (stageConfig.background == "Scene2Background") {
            // Widens the current scale by 6 percent and leaves the height alone. The factor works
            // on whatever scale is there, so repeating this step would widen the sprite again.
            glm::vec2 s = bg->GetSpriteScale();
            bg->SetSpriteScale({s.x * 1.06f, s.y});
        } else if (stageConfig.background == "Scene5Background") {
            bg->GetTransform().SetLocalPosition({0.0f, 0.45f, 5.0f});
        }
    }
    if (platform::GameObject* flag = FlagObj.Get()) {
        // The flag belongs to one background and is hidden on the rest.
        flag->SetActive(stageConfig.background == "Scene3Background");
    }
    if (platform::SpriteRenderer* road = Road.Get()) {
        road->SetSprite(stageConfig.road);
    }
    if (platform::SpriteRenderer* sky = Sky.Get()) {
        sky->SetSprite(stageConfig.skybox);
        if (Lower(stageConfig.skybox).find("scene4") != std::string::npos) {
            sky->GetTransform().SetPosition({0.0f, 0.93f, 8.5f});
            sky->SetSpriteScale({0.49f, 0.49f});
        }
    }
}

// Turns a field such as "3|x|5" into the ids 3 and 5, logging the "x". An id is kept only if it is
// a number, has a MonsterConfig record and names a class the component factory knows. Order and
// duplicates are kept, since the list is also the order of release. An empty field or "-1" gives
// an empty list without a log line.
BattleScene::Split BattleScene::ParseSplit(const std::string& text, const std::string& field) {
    Split split;
    if (Trim(text).empty() || Trim(text) == "-1") {
        return split;
    }
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    platform::ComponentFactory& factory = GetEngine().GetFactory();
    std::string where = "StageConfig record " + std::to_string(mStageID) + " field " + field;
    for (const std::string& piece : SplitBar(text)) {
        std::optional<int> id = ParseInt(piece);
        if (!id) {
            Log::Error(where + ": \"" + piece + "\" is not a unit id; left out");
            continue;
        }
        // With no tables loaded, no id can be checked, so each one is logged and left out.
        const MonsterStruct* ms = tables ? tables->GetMonsterConfig(*id) : nullptr;
        if (!ms) {
            Log::Error(where + ": unit " + std::to_string(*id) +
                       " is not in MonsterConfig; left out");
            continue;
        }
        if (!factory.Has(ms->monsterClass)) {
            Log::Error(where + ": unit " + std::to_string(*id) + " has the unknown kind \"" +
                       ms->monsterClass + "\"; left out");
            continue;
        }
        split.push_back(*id);
    }
    return split;
}

// Loads the list for waveNumber and starts again at its first unit. With no waves at all the list
// is empty, which WaveStep treats as a wave already used up.
void BattleScene::InitMonsterSplit() {
    monsterCount = 0;
    if (waveNumber >= 0 && waveNumber < static_cast<int>(mWaves.size())) {
        monsterSplit = mWaves[static_cast<size_t>(waveNumber)];
    } else {
        monsterSplit.clear();
    }
}

// Works out the player's full castle blood and keeps it in _castleBlood, which later caps healing,
// fills the label and decides whether a win cost no blood. The formula applies from level 2; below
// that, or with no saved data or upgrade record, the global value stands.
int BattleScene::UpgradeActorCastle() {
    int blood = gameGlobalConfig.actorCastal;
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    int level = data ? data->GetLevelStore(CastleBloodUpgrade) : -1;
    const CastleUpgrade* up = tables ? tables->GetCastleUpgradeConfig(CastleBloodUpgrade) : nullptr;
    if (level >= 2 && up) {
        try {
            // Assigned only once the whole chain has been evaluated, so a formula error leaves the
            // global value in place.
            blood = MathEvaluate::UpgradeChainRounded(blood, up->UpgradeFormula, level);
        } catch (const FormulaError& e) {
            Log::Error("CastleUpgradeConfig record 26 field UpgradeFormula: " +
                       std::string(e.what()));
        }
    }
    _castleBlood = blood;
    return blood;
}

// Follows the same path as UpgradeActorCastle, but keeps a fractional rate. Without an upgrade or
// after a formula error, the global rate stands. AddMoney pays from the result.
void BattleScene::UpgradeActorMoneyPerSecond() {
    float rate = gameGlobalConfig.moneyPerSecond;
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    int level = data ? data->GetLevelStore(MoneyRateUpgrade) : -1;
    const CastleUpgrade* up = tables ? tables->GetCastleUpgradeConfig(MoneyRateUpgrade) : nullptr;
    if (level >= 2 && up) {
        try {
            rate = MathEvaluate::UpgradeChainNarrowed(rate, up->UpgradeFormula, level);
        } catch (const FormulaError& e) {
            Log::Error("CastleUpgradeConfig record 28 field UpgradeFormula: " +
                       std::string(e.what()));
        }
    }
    _moneyPerSecond = rate;
}

void BattleScene::Start() {
    if (AudioManager* audio = Globals::Instance().MAudioManager.Get()) {
        audio->SceneMusic(stageConfig.music);
    }
}

void BattleScene::Update() {
    UIManager* ui = Windows();
    // The battle stands still once a result is recorded or the result panel is open: no money, no
    // drain and no new units.
    if (uiPanelResultState || (ui && ui->HasUIPanel(IUIPanelResult::ClassWindowName))) {
        return;
    }
    AddMoney();
    DrainCastle();
    // Tested again because DrainCastle may just have taken the last blood and ended the battle;
    // without this, units could still be released in that frame.
    if (uiPanelResultState) {
        return;
    }
    // An interval of -1 switches this reserve off, whatever its list holds.
    if (mBloodState1.interval != -1.0f) {
        ReserveStep(mBloodState1);
    }
    if (mBloodState2.interval != -1.0f) {
        ReserveStep(mBloodState2);
    }
    WaveStep();
}

// Pays a tenth of the rate each time the timer passes 0.1 seconds, then starts the timer again: a
// rate of 20 is paid as 2 at a time. The amount goes straight to the panel, so nothing is saved up
// while there is none.
void BattleScene::AddMoney() {
    mTime += GetEngine().GetTime().DeltaTime();
    if (mTime > 0.1f) {
        if (IUIPanelBattle* panel = BattlePanel()) {
            panel->UpdateMoney(_moneyPerSecond * 0.1f, false);
        }
        mTime = 0.0f;
    }
}

// On stages from HardStagesFrom on, the player's castle loses blood each time the timer passes one
// second. A drain that empties the castle ends the battle as a defeat.
void BattleScene::DrainCastle() {
    if (mStageID < HardStagesFrom) {
        return;
    }
    _castleTime += GetEngine().GetTime().DeltaTime();
    if (_castleTime > 1.0f) {
        // Read at that moment, so a changed table counts from the next second.
        DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
        const GameGlobalStruct* global = tables ? tables->GetGameGlobalConfig(1) : nullptr;
        // The copy made in Awake serves only when the table or its record is gone.
        int drain =
            global ? global->hardReduceBloodPersecond : gameGlobalConfig.hardReduceBloodPersecond;
        // The one-argument version is used on purpose of effect: it changes the blood and the
        // label but does not shake the castle, as a hit does.
        SetActorCastalBlood(-drain);
        _castleTime = 0.0f;
    }
}

// Releases one reserve list when the enemy castle gets weak. State 0 waits for the blood to fall,
// 1 releases units one by one, and 2 is finished. With three units and an interval of 5, the first
// comes out at once, the second after about 5 seconds and the third after about 10.
void BattleScene::ReserveStep(Reserve& r) {
    int size = static_cast<int>(r.split.size());
    if (r.index >= size || r.state == 2) {
        return;
    }
    if (r.state == 0) {
        float full = static_cast<float>(stageConfig.monsterCastal);
        // The trigger is a fraction of the full blood, not a number out of 100: with 1000 full
        // blood and bloodPercent 0.5, it fires at 500 or less. A stage with no castle blood counts
        // as fraction 0, which also avoids dividing by zero.
        float fraction = full > 0.0f ? static_cast<float>(initEnemyBlood) / full : 0.0f;
        if (r.bloodPercent >= fraction) {
            r.state = 1;
        }
    }
    if (r.state != 1) {
        return;
    }
    // A time of 0 means nothing has been counted since the trigger, so the first unit comes out
    // without waiting.
    if (r.time == 0.0f) {
        CreateNPC(r.split[static_cast<size_t>(r.index)], false);
        ++r.index;
    }
    r.time += GetEngine().GetTime().DeltaTime();
    // The index moves on even when the list is used up, so it is tested before use here and
    // compared with >= below.
    if (r.time >= r.timer) {
        if (r.index < size) {
            CreateNPC(r.split[static_cast<size_t>(r.index)], false);
        }
        ++r.index;
        // The next release is counted from the time actually reached, so a long frame delays the
        // following units instead of bunching them.
        r.timer = r.time + r.interval;
    }
    if (r.index >= size) {
        r.state = 2;
    }
}

// Two clocks run side by side: configTime against startTime decides when the next unit is due, and
// nextWaveTime against waveTime decides when the wave changes. Both start with the battle, so the
// opening delay counts toward the first wave's time.
void BattleScene::WaveStep() {
    float dt = GetEngine().GetTime().DeltaTime();
    configTime += dt;
    nextWaveTime += dt;
    if (configTime > startTime) {
        if (nextWaveTime > waveTime) {
            ++waveNumber;
            // Counts wave changes without a limit, unlike waveNumber, because the endless score
            // multiplies by it.
            ++_waveTimes;
            nextWaveTime = 0.0f;
            Log::Info(std::to_string(_waveTimes) + "!~!!!!!");
            if (waveNumber >= static_cast<int>(mWaves.size())) {
                // After the last wave its list is played again: with three waves, number 3 goes
                // back to 2. With no waves the number stays at 0, which is still a valid index for
                // intervalList.
                waveNumber = std::max(0, static_cast<int>(mWaves.size()) - 1);
            }
            InitMonsterSplit();
        }
        // The size is made signed before 1 is taken away; with an empty list the unsigned value
        // would wrap and the test would fail.
        if (monsterCount > static_cast<int>(monsterSplit.size()) - 1) {
            // While a used-up wave waits for the next, the due time follows the clock. Otherwise
            // it would stay in the past, and the new wave would release a unit each frame until it
            // caught up.
            startTime = configTime;
            return;
        }
        CreateNPC(monsterSplit[static_cast<size_t>(monsterCount)], false);
        ++monsterCount;
        // Added to the planned time rather than to the clock, so late frames do not shift the
        // schedule: a start at 3 with an interval of 2 makes units due at 3, 5 and 7.
        startTime += intervalList[static_cast<size_t>(waveNumber)];
    }
    if (mHasFallingStones) {
        CreateFallingStoneLogic();
    }
}

void BattleScene::CreateFallingStoneLogic() {
    platform::Engine& engine = GetEngine();
    float dt = engine.GetTime().DeltaTime();
    for (float& timer : fallingTimeList) {
        timer += dt;
        if (timer < fallingTimeLimit) {
            continue;
        }
        // Reset before the roll, so a timer that drops nothing still waits its full time before it
        // tries again.
        timer = 0.0f;
        int roll = engine.GetRandom().Range(1, 10);
        if (roll != 1 && roll != 2) {
            continue;
        }
        // One draw picks both the scale and the x position, so the two choices below must keep the
        // same limits: up to 3, up to 6, and above. A draw of 5, for example, gives scale 0.5 near
        // the middle.
        int a = engine.GetRandom().Range(1, 10);
        platform::GameObject* parts =
            engine.Instantiate(std::string(GameDefines::BulletPath) + "FallingParts");
        if (!parts) {
            continue;
        }
        parts->AddComponent<FallingStoneMove>();
        float s = a <= 3 ? 0.4f : (a <= 6 ? 0.5f : 0.3f);
        float x = a <= 3 ? 1.122533f : (a <= 6 ? -0.01522023f : -1.762734f);
        if (platform::GameObject* stone = parts->FindChild("FallingStone")) {
            SetSpriteScale(*stone, s);
            glm::vec3 p = stone->GetTransform().GetPosition();
            stone->GetTransform().SetPosition({x, p.y, p.z});
        }
    }
}

// Creates a unit, stands it at its own side's castle in a random lane and notes that lane for
// LaneOf. Returns null when the record, the manager or the object is missing, so a caller that
// uses the result must test it; the wave and reserve steps ignore it and move on.
platform::GameObject* BattleScene::CreateNPC(int id, bool isActor) {
    Globals& g = Globals::Instance();
    DataTableManager* tables = g.MDataTableManager.Get();
    NPCManager* npc = Globals::Resolve(g.MNPCManager, *this);
    const MonsterStruct* ms = tables ? tables->GetMonsterConfig(id) : nullptr;
    if (!ms || !npc) {
        Log::Error("CreateNPC: no unit " + std::to_string(id) + " in MonsterConfig");
        return nullptr;
    }
    platform::GameObject* unit = npc->CreateNPC(*ms, isActor);
    if (!unit) {
        return nullptr;
    }
    int lane = GetEngine().GetRandom().Range(0, LaneCount);
    // Units whose name does not pass this test stay in lane 0, whatever was drawn.
    if (!MathEvaluate::CheckNPCName(unit->GetName())) {
        lane = 0;
    }
    const std::vector<float>& seeds = isActor ? actorRandomSeed : enemyRandomSeed;
    float seed = lane < static_cast<int>(seeds.size()) ? seeds[static_cast<size_t>(lane)] : 0.0f;
    bool boar = unit->GetName().find("OrcBoarCavalry") != std::string::npos;
    platform::Transform& t = unit->GetTransform();
    glm::vec3 own = t.GetPosition();
    platform::GameObject* castle = isActor ? ActorCastle.Get() : EnemyCastle.Get();
    // A missing castle counts as the origin, so the unit still gets a place.
    glm::vec3 c = castle ? castle->GetTransform().GetPosition() : glm::vec3(0.0f);
    // Sideways offset from the castle. The boar cavalry has its own on each side; other units
    // start at the castle's x for the actor and 0.4 beyond it for the enemy.
    float dx = isActor ? (boar ? 1.11f : 0.0f) : (boar ? -1.01f : 0.4f);
    // Only the height builds on the unit's own position. An ordinary actor in lane 2 stands at the
    // castle's x, its own y plus 0.06, and the castle's z minus 0.12.
    t.SetPosition({c.x + dx, own.y + seed, c.z + LaneDepth[lane]});
    // Enemy units are turned half way round the y axis, so they face the opposite way to the
    // actor's.
    t.SetEulerAngles({0.0f, isActor ? 0.0f : 180.0f, 0.0f});
    if (auto* mb = unit->GetComponent<MonsterBase>()) {
        int npcID = mb->GetMonsterConfig().npcID;
        size_t slot = NPCManager::SlotOf(npcID);
        if (slot >= mLanes.size()) {
            mLanes.resize(slot + 1);
        }
        // The id is stored beside the lane because a slot is only a place in the list; LaneOf
        // compares it, so an id that shares the slot does not get another unit's lane.
        mLanes[slot] = {npcID, lane};
    }
    return unit;
}

// Returns -1 when the slot was not filled or now belongs to another id.
int BattleScene::LaneOf(int npcID) const {
    size_t slot = NPCManager::SlotOf(npcID);
    return slot < mLanes.size() && mLanes[slot].npcID == npcID ? mLanes[slot].lane : -1;
}

void BattleScene::Shake(platform::GameObject* castle) {
    if (castle) {
        platform::ShakePosition::Begin(*castle, {0.02f, 0.0f, 0.0f}, 0.6f);
    }
}

void BattleScene::WriteActorLabel() {
    if (platform::TextMesh* t = actorBlood.Get()) {
        t->SetText(std::to_string(initActorBlood) + "/" + std::to_string(_castleBlood));
    }
}

void BattleScene::WriteEnemyLabel() {
    platform::TextMesh* t = enemyBlood.Get();
    if (!t) {
        return;
    }
    if (mStageID == EndlessStage) {
        // On the endless stage the full blood is not shown, and the current value is hidden too
        // while it is above 99999, which keeps the text to five characters.
        std::string current = initEnemyBlood > 99999 ? "?????" : std::to_string(initEnemyBlood);
        t->SetText(current + "/?????");
    } else {
        t->SetText(std::to_string(initEnemyBlood) + "/" +
                   std::to_string(stageConfig.monsterCastal));
    }
}

// With IsInit, num is the new blood; otherwise it is a change, negative for damage. The result
// does not go below 0: 30 with a change of -50 gives 0. The hit that ends the battle returns
// before the shake and the label.
void BattleScene::SetActorCastalBlood(int num, bool IsInit) {
    if (IsInit) {
        initActorBlood = std::max(0, num);
    } else {
        initActorBlood = std::max(0, initActorBlood + num);
        if (CheckIsOver(false, initActorBlood)) {
            return;
        }
        Shake(ActorCastle.Get());
    }
    WriteActorLabel();
}

// The same change without the shake, for blood lost steadily. Mind which overload a call picks:
// leaving out the second argument also leaves out the shake.
void BattleScene::SetActorCastalBlood(int num) {
    initActorBlood = std::max(0, initActorBlood + num);
    if (!CheckIsOver(false, initActorBlood)) {
        WriteActorLabel();
    }
}

// Mirrors the actor's version, but passes true to CheckIsOver, because the fall of this castle is
// a win. ReserveStep reads the value left here to decide when the reserves come out.
void BattleScene::SetEnemyCastalBlood(int num, bool IsInit) {
    if (IsInit) {
        initEnemyBlood = std::max(0, num);
    } else {
        initEnemyBlood = std::max(0, initEnemyBlood + num);
        if (CheckIsOver(true, initEnemyBlood)) {
            return;
        }
        Shake(EnemyCastle.Get());
    }
    WriteEnemyLabel();
}

// Heals by the size of num, whatever its sign, and stops at the full blood: 90 plus 20 with a
// maximum of 100 gives 100. Returns false without healing when CheckIsOver reports the end.
bool BattleScene::AddActorCastleBlood(int num) {
    if (CheckIsOver(false, initActorBlood)) {
        return false;
    }
    initActorBlood = std::min(initActorBlood + std::abs(num), _castleBlood);
    WriteActorLabel();
    return true;
}

// Ends the battle when num, the blood left in a castle, is not above 0; isSccess is true when that
// castle is the enemy's. Returns true when the battle ends in this call or the result panel is
// already open. Once a result is recorded it returns false, so later hits do not end the battle
// again.
bool BattleScene::CheckIsOver(bool isSccess, int num) {
    if (num > 0 || uiPanelResultState) {
        return false;
    }
    UIManager* ui = Windows();
    if (ui && ui->HasUIPanel(IUIPanelResult::ClassWindowName)) {
        return true;
    }
    // A panel that cannot be opened does not stop the ending: the result is still recorded and
    // stored below, only not shown.
    IUIPanelResult* panel =
        ui ? dynamic_cast<IUIPanelResult*>(ui->GetUIPanel(IUIPanelResult::ClassWindowName))
           : nullptr;
    // The endless stage reports a score in place of experience and returns here, so it gives no
    // rewards, counts no defeat and stores no progress.
    if (mStageID == EndlessStage) {
        int score = EndlessScore();
        if (panel) {
            panel->SetUIInfo(isSccess, score, 1);
        }
        uiPanelResultState = true;
        mResult = BattleResult{isSccess, score, true};
        return true;
    }
    Globals& g = Globals::Instance();
    DataCenter* data = g.MDataCenter.Get();
    // Everything the end of a battle stores goes in one transaction: a crash keeps all or none.
    if (data) {
        // The steps from here to CommitBatch must not return early, or the transaction would stay
        // open.
        data->BeginBatch();
    }
    int exp = stageConfig.experience;
    if (isSccess && data) {
        std::string key = std::string(GameDefines::LocalGameTimes) + std::to_string(mStageID);
        if (data->DataHasKey(key)) {
            int n = data->GetDataInt(key);
            try {
                // The stored number of earlier wins decides how often the reduce formula is
                // applied, each time to the last result. With a formula that halves, 100
                // experience after two wins becomes 50 and then 25. The first win of a stage pays
                // in full.
                for (int i = 0; i < n; ++i) {
                    exp = MathEvaluate::Rounded(MathEvaluate::Evaluate(
                        MathEvaluate::FormatFormula(stageConfig.reduce, exp)));
                }
            } catch (const FormulaError& e) {
                // The experience reached before the error is kept, and still raised to the minimum
                // below.
                Log::Error("StageConfig record " + std::to_string(mStageID) +
                           " field reduce: " + e.what());
            }
            exp = std::max(exp, stageConfig.minimum);
            data->SetDataInt(key, n + 1);
        } else {
            data->SetDataInt(key, 1);
        }
    }
    if (panel) {
        // A defeat also hands the stage's experience to the panel, but StoreProgress does not run
        // then, so it is not added to the player's.
        panel->SetUIInfo(isSccess, exp);
    }
    // Set before the rewards, so a blood change during them finds the battle already over and
    // cannot start a second ending.
    uiPanelResultState = true;
    mResult = BattleResult{isSccess, exp, false};
    if (isSccess) {
        RewardWin();
    } else {
        RecordDefeat();
    }
    if (isSccess && mStageID == 21 && data) {
        data->IsSccussStage21 = true;
    }
    // Stage 0 and debug runs keep their rewards from RewardWin but open no stage, add no
    // experience and leave no won mark.
    if (isSccess && mStageID != 0 && !g.MIsDebug) {
        StoreProgress(exp);
    }
    if (data) {
        data->CommitBatch();
    }
    return true;
}

// Wave changes times the summed levels of the equipped units times 120: 10 changes with levels 3,
// 2 and 1 give 10 * 6 * 120 = 7200. Without saved data the sum, and so the score, is 0.
int BattleScene::EndlessScore() {
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    int sum = 0;
    if (data) {
        const std::vector<int>& lineUp = data->GetActorEquipList();
        for (size_t i = 0; i < lineUp.size(); ++i) {
            sum += data->GetLevelStore(lineUp[i]);
            Log::Info(std::to_string(i) + "...." + std::to_string(sum) + "...." +
                      std::to_string(_waveTimes));
        }
    }
    return _waveTimes * sum * 120;
}

void BattleScene::RewardWin() {
    Globals& g = Globals::Instance();
    DataCenter* data = g.MDataCenter.Get();
    GuideManager* guide = g.MGuideManager.Get();
    _achieveEventPublisher.NotifyAchieveFightTimes();
    if (mStageID != 0 && data) {
        bool had = data->DataHasKey(GameDefines::FinishSceneID);
        // Only a win beyond the furthest finished stage passes, so replaying an old stage does not
        // raise the guides or alerts again.
        if (!had || data->GetDataInt(GameDefines::FinishSceneID) < mStageID) {
            data->SetDataInt(GameDefines::FinishSceneID, mStageID);
            // With nothing finished before, this is the first such win and brings the footman
            // guide; the castle guide needs an earlier finished stage as well as stage 4.
            if (guide && !had) {
                guide->IsFootmanGuide = true;
            } else if (guide && mStageID == 4) {
                guide->IsCastleGuide = true;
            }
            std::string info = Trim(stageConfig.mNewActorInfo);
            if (info != "-1" && !info.empty()) {
                for (const std::string& piece : SplitBar(info)) {
                    std::optional<int> id = ParseInt(piece);
                    if (id && *id <= 49 && guide) {
                        guide->IsNewActorAlert = true;
                    }
                }
            }
        }
    }
    // Compares only the blood at the end, so a castle that was hit and healed back to full also
    // counts.
    if (initActorBlood == _castleBlood) {
        _achieveEventPublisher.NotifyAchieveNoBloodStage(mStageID);
    }
    // The drop is decided after the result panel was opened in CheckIsOver, which lets
    // SetDropOutLogic find that panel and show the part on it.
    if (stageConfig.dropOut != -1) {
        SetDropOutLogic();
    }
    if (AudioManager* audio = g.MAudioManager.Get()) {
        audio->PlayWinSound();
    }
    // Stages 42, 84 and 126 report chapters 0, 1 and 2 as cleared. WonMark uses 42 and 84 as
    // limits too, so a change of chapter length touches both places.
    if (mStageID == 42) {
        _achieveEventPublisher.NotifyAchieveAllClear(0);
        if (data) {
            data->is42Success = true;
        }
    } else if (mStageID == 84) {
        _achieveEventPublisher.NotifyAchieveAllClear(1);
    } else if (mStageID == 126) {
        _achieveEventPublisher.NotifyAchieveAllClear(2);
    }
}

void BattleScene::RecordDefeat() {
    Globals& g = Globals::Instance();
    DataCenter* data = g.MDataCenter.Get();
    // The key is written on the first defeat and its presence is what counts, so the wish guide is
    // raised only once for the same saved data.
    if (data && !data->DataHasKey(GameDefines::LoseFirstTimeCount)) {
        data->SetDataString(GameDefines::LoseFirstTimeCount, "1");
        if (GuideManager* guide = g.MGuideManager.Get()) {
            guide->IsWishGuide = true;
        }
    }
    _achieveEventPublisher.NotifyAchieveLossCount();
    if (AudioManager* audio = g.MAudioManager.Get()) {
        audio->PlayLoseSound();
    }
}

void BattleScene::StoreProgress(int exp) {
    Globals& g = Globals::Instance();
    DataCenter* data = g.MDataCenter.Get();
    if (!data) {
        return;
    }
    // Winning the furthest open stage opens the next one; an older (or a not yet opened) stage
    // opens nothing.
    int stored = ParseInt(data->GetDataString(GameDefines::Stage)).value_or(0);
    // Signs are ignored: a stored "-5" matches stage 5 and becomes "6". A value that is missing or
    // not a number counts as 0, which matches no stage here because stage 0 does not get this far.
    if (std::abs(stored) == std::abs(mStageID)) {
        data->SetDataString(GameDefines::Stage, std::to_string(mStageID + 1));
    }
    if (CurrencyManager* currency = g.MCurrencyManager.Get()) {
        currency->AddEXP(exp);
    }
    int mark = WonMark(mStageID);
    std::string key = std::string(GameDefines::LocalFlag) + std::to_string(mStageID);
    // A missing or unreadable mark counts as 0, and a mark is only ever raised. From stage 119 on
    // the new mark is 0, so nothing is written for a stage that has none.
    int had = data->DataHasKey(key) ? ParseInt(data->GetDataString(key)).value_or(0) : 0;
    if (had < mark) {
        data->SetDataString(key, std::to_string(mark));
    }
}

// Rolls for the stage's drop and gives either one diamond or a skill part. Both are recorded under
// the record's partName, so each can be won once; a name already recorded ends the method before
// the roll.
void BattleScene::SetDropOutLogic() {
    Globals& g = Globals::Instance();
    DataTableManager* tables = g.MDataTableManager.Get();
    DataCenter* data = g.MDataCenter.Get();
    const DropOutStruct* r = tables ? tables->GetDropOutConfig(stageConfig.dropOut) : nullptr;
    if (!r) {
        Log::Error("StageConfig record " + std::to_string(mStageID) + " field dropOut: " +
                   std::to_string(stageConfig.dropOut) + " is not in DropOutConfig; nothing drops");
        return;
    }
    if (!data) {
        return;
    }
    if (data->GetSkillParts(r->partName)) {
        Log::Info("Already Have Return");
        return;
    }
    // Records from 43 on give a diamond. Their partName only marks the drop as taken, so it need
    // not end in a digit.
    bool diamond = stageConfig.dropOut >= DiamondDropsFrom;
    if (!diamond &&
        (r->partName.empty() || !std::isdigit(static_cast<unsigned char>(r->partName.back())))) {
        Log::Error("DropOutConfig record " + std::to_string(r->id) + " field partName: \"" +
                   r->partName + "\" does not end in a part index; nothing drops");
        return;
    }
    float x = GetEngine().GetRandom().Value();
    // A probability of 0.3 drops on a draw of 0.25, since the difference 0.05 is above the margin,
    // but not on 0.3 itself.
    if (std::abs(r->probability) - std::abs(x) > 0.0001f) {
        if (diamond) {
            if (CurrencyManager* currency = g.MCurrencyManager.Get()) {
                currency->AddDiamond(1);
            }
            UIManager* ui = Windows();
            UIPanelLabelTip* tip = ui ? ui->GetUIPanel<UIPanelLabelTip>() : nullptr;
            if (tip && tables) {
                tip->SetDescription(
                    MathEvaluate::FormatFormula(tables->GetWordText(DiamondTipWord), r->number));
            }
        } else {
            // The last character is the part's index and the rest is the skill: "Shield2" gives
            // "Shield" and 2. The loop then asks for parts 0 and 1, and the alert is raised only
            // if both are already there, so this part completes the set.
            std::string prefix = r->partName.substr(0, r->partName.size() - 1);
            int index = r->partName.back() - '0';
            bool others = true;
            for (int j = 0; j < 3; ++j) {
                if (j != index && !data->GetSkillParts(prefix + std::to_string(j))) {
                    others = false;
                }
            }
            if (others) {
                if (GuideManager* guide = g.MGuideManager.Get()) {
                    guide->IsNewSkillAlert = true;
                }
            }
            _achieveEventPublisher.NotifyAchieveSkillChipNumber();
        }
        // Stored before the panel is told to show the part, so the saved state already includes it
        // at that moment.
        data->SetSkillParts(r->partName);
        if (!diamond) {
            UIManager* ui = Windows();
            auto* panel =
                ui ? dynamic_cast<IUIPanelResult*>(ui->FindUIPanel(IUIPanelResult::ClassWindowName))
                   : nullptr;
            if (panel) {
                panel->ShowSkillPart();
            }
        }
        Log::Info("!!!!!GongXi!!!!!" + r->partName);
    }
    Log::Info(MathEvaluate::FormatNumber(x) + "..." + MathEvaluate::FormatNumber(r->probability) +
              "...." + r->partName);
}

// Names the drop the stage's record offers, whether or not it was won; empty when the stage has no
// such record.
std::string BattleScene::GetDropOutName() const {
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    const DropOutStruct* r = tables ? tables->GetDropOutConfig(stageConfig.dropOut) : nullptr;
    return r ? r->name : std::string();
}

// Like GetDropOutName, this describes the possible drop rather than the roll, and gives -1 when
// there is no record.
int BattleScene::GetDropOutIndex() const {
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    const DropOutStruct* r = tables ? tables->GetDropOutConfig(stageConfig.dropOut) : nullptr;
    return r ? r->id : -1;
}
