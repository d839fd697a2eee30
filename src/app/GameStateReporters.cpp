#include "app/GameStateReporters.h"

#include <charconv>
#include <string>

#include "core/GameState.h"
#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/script/ScenarioRunner.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "tables/GameLanguage.h"

using platform::JsonValue;

namespace {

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
    if (ec != std::errc() || end != text.data() + text.size()) {
        return nullptr;
    }
    return stage;
}

JsonValue Profile(platform::Engine& engine) {
    Globals& g = Globals::Instance();
    DataCenter* data = g.MDataCenter.Get();
    CurrencyManager* currency = g.MCurrencyManager.Get();
    if (!data && !currency) {
        return nullptr;
    }
    JsonValue p = JsonValue::Object();
    auto balance = [&](int (CurrencyManager::*get)() const) {
        return currency ? JsonValue((currency->*get)()) : JsonValue();
    };
    p.Set("exp", balance(&CurrencyManager::GetEXP));
    p.Set("diamonds", balance(&CurrencyManager::GetDiamond));
    p.Set("energy", balance(&CurrencyManager::GetPower));
    p.Set("maxEnergy", balance(&CurrencyManager::GetMaxPower));
    p.Set("stage", data ? StoredStage(*data) : JsonValue());
    p.Set("finishSceneID", data && data->DataHasKey(GameDefines::FinishSceneID)
                               ? JsonValue(data->GetDataInt(GameDefines::FinishSceneID))
                               : JsonValue());
    p.Set("newbieGuide",
          data ? JsonValue(data->DataHasKey(GameDefines::NewbieGuide)) : JsonValue());
    ScenesManager* scenes = g.MScenesManager.Get();
    p.Set("sceneID", scenes ? JsonValue(scenes->SceneID()) : JsonValue());
    p.Set("language", Language(engine));
    p.Set("music", data ? JsonValue(data->GetIsMusic()) : JsonValue());
    p.Set("sound", data ? JsonValue(data->GetIsSound()) : JsonValue());
    return p;
}

} // namespace

void AddGameReporters(platform::ScenarioRunner& runner, platform::Engine& engine) {
    runner.AddReporter("language", [&engine] { return Language(engine); });
    runner.AddReporter("gameState", [] {
        return JsonValue(GameStateName(GameStatusManager::Instance().MGameState()));
    });
    runner.AddReporter("profile", [&engine] { return Profile(engine); });
}
