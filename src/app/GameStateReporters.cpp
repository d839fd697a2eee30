/*
 * Builds the JSON values that scenario state lines show, one function for each named report, and
 * hands them to the runner as callbacks. A report is computed afresh whenever its callback runs:
 * it looks up the managers through Globals or the engine, copies their present values into a
 * JsonValue and keeps nothing between calls. A missing manager gives null for the whole report or
 * for the part that needs it, so a report can be asked for at any stage of the boot. The language
 * function serves twice, as its own report and as a field of the profile.
 */
#include "app/GameStateReporters.h"

#include <charconv>
#include <string>

#include "achievements/AchieveManager.h"
#include "battle/BattleScene.h"
#include "battle/MonsterBase.h"
#include "battle/NPCManager.h"
#include "core/GameState.h"
#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/script/ScenarioRunner.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "tables/AchieveConfig.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "tables/GameLanguage.h"
#include "ui/IUIPanelBattle.h"
#include "ui/UIManager.h"

using platform::JsonValue;

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// state that has no name here.
const char* GameStateName(GameState s) {
    switch (s) {
    case GameState::GAME_STATE_INVALID:
        return "GAME_STATE_INVALID";
    case GameState::GAME_STATE_INITIAL:
        return "GAME_STATE_INITIAL";
    case GameState::GAME_STATE_LOGIN:
        return "GAME_STATE_LOGIN";
    case GameState::GAME_STATE_LOADING:
        return "GAME_STATE_LOADING";
    case GameState::GAME_STATE_ROLE_CREATE:
        return "GAME_STATE_ROLE_CREATE";
    case GameState::GAME_STATE_BATTLE:
        return "GAME_STATE_BATTLE";
    case GameState::GAME_STATE_BOSSBATTLE:
        return "GAME_STATE_BOSSBATTLE";
    case GameState::GAME_STATE_QUIT:
        return "GAME_STATE_QUIT";
    case GameState::GAME_STATE_BATTLEMAP:
        return "GAME_STATE_BATTLEMAP";
    case GameState::GAME_STATE_SELECTSCENE:
        return "GAME_STATE_SELECTSCENE";
    }
    // Reached only by a value outside the listed enumerators, which then reads the same as the
    // invalid state.
    return "GAME_STATE_INVALID";
}

JsonValue Language(platform::Engine& engine) {
    auto* tables = engine.FindComponent<DataTableManager>();
    if (!tables) {
        return nullptr;
    }
    switch (tables->MCurrentLanguage) {
    case LANGUAGE_CN:
        return "cn";
    case LANGUAGE_EN:
        return "en";
    case LANGUAGE_JP:
        return "jp";
    default:
        // A language without a short name is shown as its raw number, so it stays distinguishable
        // from the null of missing tables.
        return tables->MCurrentLanguage;
    }
}

// The stored stage progress, a deciphered decimal text; null when absent or unreadable.
JsonValue StoredStage(const DataCenter& data) {
    if (!data.DataHasKey(GameDefines::Stage)) {
        return nullptr;
    }
    std::string text = data.GetDataString(GameDefines::Stage);
    int stage = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stage);
    // The whole text must be one number that fits an int: "12" gives 12, while "12a" stops early
    // at the "a" and gives null, as do an empty text and an overflowing number.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return nullptr;
    }
    return stage;
}

JsonValue Profile(platform::Engine& engine) {
    Globals& g = Globals::Instance();
    DataCenter* data = g.MDataCenter.Get();
    CurrencyManager* currency = g.MCurrencyManager.Get();
    // One of the two managers is enough for a report; the fields that depend on the other are then
    // null.
    if (!data && !currency) {
        return nullptr;
    }
    JsonValue p = JsonValue::Object();
    // Takes the getter as a member pointer, so that the null check for a missing currency manager
    // stands in one place for the four balances.
    auto balance = [&](int (CurrencyManager::*get)() const) {
        return currency ? JsonValue((currency->*get)()) : JsonValue();
    };
    p.Set("exp", balance(&CurrencyManager::GetEXP));
    p.Set("diamonds", balance(&CurrencyManager::GetDiamond));
    p.Set("energy", balance(&CurrencyManager::GetPower));
    p.Set("maxEnergy", balance(&CurrencyManager::GetMaxPower));
    p.Set("stage", data ? StoredStage(*data) : JsonValue());
    // The key is tested first, so a profile in which no stage was won shows null instead of
    // whatever number the getter gives for an absent key.
    p.Set("finishSceneID", data && data->DataHasKey(GameDefines::FinishSceneID)
                               ? JsonValue(data->GetDataInt(GameDefines::FinishSceneID))
                               : JsonValue());
    // Only the presence of the key counts here; its stored value is not read.
    p.Set("newbieGuide",
          data ? JsonValue(data->DataHasKey(GameDefines::NewbieGuide)) : JsonValue());
    ScenesManager* scenes = g.MScenesManager.Get();
    p.Set("sceneID", scenes ? JsonValue(scenes->SceneID()) : JsonValue());
    p.Set("language", Language(engine));
    p.Set("music", data ? JsonValue(data->GetIsMusic()) : JsonValue());
    p.Set("sound", data ? JsonValue(data->GetIsSound()) : JsonValue());
    return p;
}

// Per counter key: the counter text, its count, the tiers whose target the count reaches and
// the tiers claimed. The kill tally (id 8) and the sign-in streak (id 16) are counted
// differently: their "reached" is null.
JsonValue Achievements() {
    Globals& g = Globals::Instance();
    AchieveManager* achieve = g.MAchieveManager.Get();
    if (!achieve) {
        return nullptr;
    }
    // The tables may be missing while the achievements exist: text, count and claimed are still
    // filled in, and only reached stays null.
    DataTableManager* tables = g.MDataTableManager.Get();
    JsonValue all = JsonValue::Object();
    for (const auto& [id, key] : achieve->AchieveList()) {
        std::string text = achieve->GetAchieveDataStore(id);
        // The count is parsed from the same text that is reported and later searched for claim
        // marks, so the three fields of an entry agree with each other.
        int count = AchieveManager::CountOf(text);
        JsonValue a = JsonValue::Object();
        a.Set("text", text);
        a.Set("count", count);
        const AchieveStruct* record = tables ? tables->GetAchieveConfig(id) : nullptr;
        // Stays null unless the branch below assigns a number, which keeps "not judged here" apart
        // from "no tier reached", which is 0.
        JsonValue reached;
        if (record && id != 8 && id != 16) {
            int tiers = 0;
            // The targets are one text separated by "|". With "10|50|100", three tiers and a count
            // of 60, the pieces 10 and 50 are reached and 100 is not, so the result is 2. The view
            // points into the table record, so nothing is copied.
            std::string_view rest = record->number;
            for (int tier = 0; tier < record->totalNumber; ++tier) {
                size_t bar = rest.find('|');
                int target = 0;
                // Without a further bar the position is npos, and substr then takes all that
                // remains as the last piece.
                std::string_view piece = rest.substr(0, bar);
                auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), target);
                // A piece that does not start with a number is skipped. Without the error check
                // its target would stay 0 and count as reached.
                if (ec == std::errc() && count >= target) {
                    ++tiers;
                }
                // After the last piece the rest becomes empty, so if the record promises more
                // tiers than the text holds, the extra rounds fail to parse and add nothing.
                rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            }
            reached = tiers;
        }
        a.Set("reached", reached);
        int claimed = 0;
        // Claims are looked up for three fixed tiers, 0 to 2, independent of the tier total in the
        // table record.
        for (int tier = 0; tier < 3; ++tier) {
            claimed += AchieveManager::HasDoneMark(text, tier) ? 1 : 0;
        }
        a.Set("claimed", claimed);
        all.Set(key, std::move(a));
    }
    return all;
}

const char* StatusName(MonsterStatusEnum s) {
    switch (s) {
    case MonsterStatusEnum::run:
        return "run";
    case MonsterStatusEnum::attack:
        return "attack";
    case MonsterStatusEnum::die:
        return "die";
    case MonsterStatusEnum::skill:
        return "skill";
    case MonsterStatusEnum::idle:
        return "idle";
    case MonsterStatusEnum::findEnemy:
        return "findEnemy";
    case MonsterStatusEnum::waitForAttack:
        return "waitForAttack";
    case MonsterStatusEnum::skilling:
        return "skilling";
    case MonsterStatusEnum::sheeping:
        return "sheeping";
    }
    return "unknown";
}

// Appends one side's units to the shared array; the caller passes the flag that matches the
// dictionary, since an entry itself is not asked for its side.
void AddUnits(JsonValue& units, const BattleScene& battle, const NPCManager::NPCDictionary& side,
              bool isActor) {
    for (const NPCManager::NPCEntry& e : side) {
        const MonsterBase* mb = e.monster.Get();
        const platform::GameObject* o = e.object.Get();
        // An entry can outlast its monster or its object, as both are reached through references
        // that may give null; such a unit is left out of the report.
        if (!mb || !o) {
            continue;
        }
        const MonsterStruct& c = mb->GetMonsterConfig();
        JsonValue u = JsonValue::Object();
        // "id" is the key of this one unit in the battle and also finds its lane, while "unit"
        // below is the id from its configuration, which several units can share.
        u.Set("id", e.npcID);
        u.Set("kind", c.monsterClass);
        u.Set("unit", c.id);
        u.Set("side", isActor ? "actor" : "enemy");
        u.Set("lane", battle.LaneOf(e.npcID));
        u.Set("x", o->GetTransform().GetPosition().x);
        u.Set("blood", c.blood);
        u.Set("state", StatusName(mb->MonsterStatus()));
        units.Push(std::move(u));
    }
}

JsonValue Battle(platform::Engine& engine) {
    // The battle is found through its scene object rather than through Globals, so outside a
    // battle scene the lookup fails and the report is null.
    platform::GameObject* object = engine.FindObject(BattleScene::ObjectName);
    BattleScene* battle = object ? object->GetComponent<BattleScene>() : nullptr;
    if (!battle) {
        return nullptr;
    }
    Globals& g = Globals::Instance();
    UIManager* ui = g.MUIManager.Get();
    // The panel is used through its interface; if it is absent or does not implement that
    // interface, the pointer is null, money is null and the slots stay empty.
    auto* panel =
        ui ? dynamic_cast<IUIPanelBattle*>(ui->FindUIPanel(IUIPanelBattle::ClassWindowName))
           : nullptr;
    JsonValue b = JsonValue::Object();
    b.Set("stage", battle->StageID());
    b.Set("money", panel ? JsonValue(panel->GetMoney()) : JsonValue());
    b.Set("moneyLimit", battle->GetMoneyLimit());
    b.Set("actorBlood", battle->initActorBlood);
    b.Set("actorBloodMax", battle->CastleBlood());
    b.Set("enemyBlood", battle->initEnemyBlood);
    b.Set("enemyBloodMax", battle->EnemyCastleBlood());
    b.Set("wave", battle->WaveNumber());
    b.Set("waveTimes", battle->WaveTimes());
    JsonValue units = JsonValue::Array();
    if (NPCManager* npc = g.MNPCManager.Get()) {
        // Actors come first and enemies second in the one array, so a reader should tell them
        // apart by "side" and not by position.
        AddUnits(units, *battle, npc->GetActorDictionary(), true);
        AddUnits(units, *battle, npc->GetEnemyDictionary(), false);
    }
    b.Set("units", std::move(units));
    JsonValue slots = JsonValue::Array();
    if (panel) {
        for (int i = 0; i < IUIPanelBattle::SlotCount; ++i) {
            IUIPanelBattle::SlotState s = panel->GetSlotState(i);
            JsonValue slot = JsonValue::Object();
            slot.Set("unit", s.unit);
            slot.Set("cost", s.cost);
            slot.Set("ready", s.ready);
            slot.Set("cooldown", s.cooldown);
            slots.Push(std::move(slot));
        }
    }
    b.Set("slots", std::move(slots));
    JsonValue items = JsonValue::Object();
    DataCenter* data = g.MDataCenter.Get();
    // The short name is the key in the report, while the profile is asked for the same name with
    // the item root in front.
    for (const char* kind : {"doublespeed", "addmoney", "addblood", "subcd"}) {
        items.Set(kind,
                  data ? JsonValue(data->GetShopListItem(std::string(GameDefines::ItemRoot) + kind))
                       : JsonValue());
    }
    b.Set("items", std::move(items));
    const auto& result = battle->Result();
    if (result) {
        JsonValue r = JsonValue::Object();
        r.Set("win", result->win);
        // The same number is stored for both kinds of battle and only its key differs: a value of
        // 120 appears as "score" on the endless stage and as "exp" on the others.
        r.Set(result->endless ? "score" : "exp", result->exp);
        b.Set("result", std::move(r));
    } else {
        b.Set("result", JsonValue());
    }
    return b;
}

} // namespace

// The engine is captured by reference, so it must outlive the runner's use of these callbacks.
void AddGameReporters(platform::ScenarioRunner& runner, platform::Engine& engine) {
    runner.AddReporter("language", [&engine] { return Language(engine); });
    runner.AddReporter("gameState", [] {
        return JsonValue(GameStateName(GameStatusManager::Instance().MGameState()));
    });
    runner.AddReporter("profile", [&engine] { return Profile(engine); });
    runner.AddReporter("achievements", [] { return Achievements(); });
    runner.AddReporter("battle", [&engine] { return Battle(engine); });
}
