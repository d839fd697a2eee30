#include "core/Globals.h"

#include <string>

#include "app/Starter.h"
#include "core/EventManager.h"
#include "core/GameStatusManager.h"
#include "core/GuideManager.h"
#include "frame/AudioManager.h"
#include "frame/CameraController.h"
#include "frame/InputManager.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "profile/LocalMethod.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "tables/GameGlobalConfig.h"
#include "ui/UIManager.h"

// Managers written by later parts of the game join the registry as soon as their header
// exists at the path below; until then the boot reports them missing. A build directory that
// was configured before such a header appeared does not see it until this file is rebuilt
// (touch it), since a missing include leaves no dependency behind.
#if __has_include("battle/BattleManager.h")
#include "battle/BattleManager.h"
#define CD_HAS_BATTLE_MANAGER 1
#endif
#if __has_include("battle/NPCManager.h")
#include "battle/NPCManager.h"
#define CD_HAS_NPC_MANAGER 1
#endif
#if __has_include("skills/SkillManager.h")
#include "skills/SkillManager.h"
#define CD_HAS_SKILL_MANAGER 1
#endif
#if __has_include("skills/ParticleManager.h")
#include "skills/ParticleManager.h"
#define CD_HAS_PARTICLE_MANAGER 1
#endif
#if __has_include("achievements/AchieveManager.h")
#include "achievements/AchieveManager.h"
#define CD_HAS_ACHIEVE_MANAGER 1
#endif
#if __has_include("ui/AdsHelper.h")
#include "ui/AdsHelper.h"
#define CD_HAS_ADS_HELPER 1
#endif

namespace {

void LogMissing(std::string_view field) {
    platform::Log::Error("global script does not have " + std::string(field));
}

template <class T>
void Find(const platform::GameObject& global, platform::Weak<T>& field, std::string_view name) {
    if (T* component = global.GetComponent<T>()) {
        field = component->template GetWeak<T>();
    } else {
        field.Reset();
        LogMissing(name);
    }
}

template <class T> void Absent(platform::Weak<T>& field, std::string_view name) {
    field.Reset();
    LogMissing(name);
}

} // namespace

void Globals::Awake(platform::Engine& engine) {
    platform::GameObject* global = engine.FindObject("GlobalScripts");
    mGlobalScripts = global ? global->GetWeak() : platform::Weak<platform::GameObject>();
    if (global) {
        Find(*global, MScenesManager, "MScenesManager");
        Find(*global, MStarter, "MStarter");
        Find(*global, MUIManager, "MUIManager");
        Find(*global, MDataTableManager, "MDataTableManager");
        Find(*global, MInputManager, "MInputManager");
        Find(*global, MCameraController, "MCameraController");
#ifdef CD_HAS_BATTLE_MANAGER
        Find(*global, MBattleManager, "MBattleManager");
#else
        Absent(MBattleManager, "MBattleManager");
#endif
#ifdef CD_HAS_NPC_MANAGER
        Find(*global, MNPCManager, "MNPCManager");
#else
        Absent(MNPCManager, "MNPCManager");
#endif
#ifdef CD_HAS_SKILL_MANAGER
        Find(*global, MSkillManager, "MSkillManager");
#else
        Absent(MSkillManager, "MSkillManager");
#endif
#ifdef CD_HAS_PARTICLE_MANAGER
        Find(*global, MParticleManager, "MParticleManager");
#else
        Absent(MParticleManager, "MParticleManager");
#endif
        Find(*global, MCurrencyManager, "MCurrencyManager");
        Find(*global, MDataCenter, "MDataCenter");
        Find(*global, MAudioManager, "MAudioManager");
        Find(*global, MLocalMethod, "MLocalMethod");
#ifdef CD_HAS_ACHIEVE_MANAGER
        Find(*global, MAchieveManager, "MAchieveManager");
#else
        Absent(MAchieveManager, "MAchieveManager");
#endif
        Find(*global, MGuideManager, "MGuideManager");
#ifdef CD_HAS_ADS_HELPER
        Find(*global, MAdsHelper, "MAdsHelper");
#else
        Absent(MAdsHelper, "MAdsHelper");
#endif
    }
    Initialize();
}

void Globals::Initialize() {
    // Without the scene manager (already reported by the registry) there is no change to start.
    if (ScenesManager* scenes = MScenesManager.Get()) {
        scenes->ChangeScene(std::string(GameDefines::LoginScene), GameState::GAME_STATE_LOGIN);
    }
    GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_LOGIN);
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

platform::Engine* Globals::GetEngine() const {
    platform::GameObject* global = mGlobalScripts.Get();
    return global ? &global->GetEngine() : nullptr;
}
