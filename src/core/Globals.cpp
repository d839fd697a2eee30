/*
 * Handles game-wide actions: restart, quit and time scale. They reach the engine through a weak
 * handle to the global scripts object, so SetGlobalScripts has to run first; without a live object
 * the engine parts are skipped.
 */
#include "core/Globals.h"

#include <string>

#include "core/EventManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "tables/DataTableManager.h"
#include "tables/GameGlobalConfig.h"

void Globals::SetGlobalScripts(platform::GameObject* global) {
    mGlobalScripts = global ? global->GetWeak() : platform::Weak<platform::GameObject>();
}

void Globals::Restart() {
    platform::Log::Info("[Globals]: Restart...");
    EventManager::UnsubscribeAll();
    if (platform::Engine* engine = GetEngine()) {
        engine->GetScenes().UnloadUnusedAssets();
    }
}

void Globals::QuitGame() {
    platform::Log::Info("QuitGame");
    platform::Engine* engine = GetEngine();
    // Quitting twice must not replace the exit code the first request gave.
    if (engine && !engine->IsQuitting()) {
        engine->Quit();
    }
}

void Globals::ModifyTimeScale(TimeEnum timeEnum) {
    platform::Engine* engine = GetEngine();
    if (!engine) {
        return;
    }
    // Logs the missing record itself, so the caller only has to test for null.
    auto gameSpeed = [this]() -> const GameGlobalStruct* {
        DataTableManager* tables = MDataTableManager.Get();
        const GameGlobalStruct* global = tables ? tables->GetGameGlobalConfig(1) : nullptr;
        if (!global) {
            platform::Log::Error("ModifyTimeScale: no global settings record 1");
        }
        return global;
    };
    switch (timeEnum) {
    case TimeEnum::Pause:
        engine->GetTime().SetTimeScale(0.0f);
        break;
    // Both take the speed from the settings record; if it is missing, the time scale stays as it
    // was, so a paused game remains paused.
    case TimeEnum::Normal:
    case TimeEnum::Battle:
        if (const GameGlobalStruct* global = gameSpeed()) {
            engine->GetTime().SetTimeScale(global->gameSpeed);
        }
        break;
    case TimeEnum::Vip:
        engine->GetTime().SetTimeScale(2.0f);
        break;
    case TimeEnum::Scene:
        engine->GetTime().SetTimeScale(1.0f);
        break;
    }
}

// Null before SetGlobalScripts and again once that object is destroyed, so callers check the
// result each time.
platform::Engine* Globals::GetEngine() const {
    platform::GameObject* global = mGlobalScripts.Get();
    return global ? &global->GetEngine() : nullptr;
}
