/*
 * Connects the shared registry to the manager components on one scene object, then starts the
 * first scene change. The order matters, because the second half takes the scene manager from the
 * registry that the first half has just filled. A missing component is logged and leaves its field
 * empty, and the boot goes on, so users of a field must be ready for null.
 */
#include "app/GlobalsBoot.h"

#include <string>
#include <string_view>

#include "achievements/AchieveManager.h"
#include "app/Starter.h"
#include "battle/BattleManager.h"
#include "battle/NPCManager.h"
#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "core/GuideManager.h"
#include "frame/AudioManager.h"
#include "frame/CameraController.h"
#include "frame/InputManager.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "profile/LocalMethod.h"
#include "skills/ParticleManager.h"
#include "skills/SkillManager.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "ui/UIManager.h"
#include "ui/panels/AdsHelper.h"

namespace {

// The field's type selects the component to look for; the name serves only the log message. A
// missing component also clears the field, so that a reference from an earlier boot does not
// linger in the registry.
template <class T>
void Find(const platform::GameObject& global, platform::Weak<T>& field, std::string_view name) {
    if (T* component = global.GetComponent<T>()) {
        field = component->template GetWeak<T>();
    } else {
        field.Reset();
        platform::Log::Error("global script does not have " + std::string(name));
    }
}

} // namespace

void GlobalsBoot::Awake(platform::Engine& engine) {
    Globals& g = Globals::Instance();
    platform::GameObject* global = engine.FindObject("GlobalScripts");
    g.SetGlobalScripts(global);
    if (global) {
        Find(*global, g.MScenesManager, "MScenesManager");
        Find(*global, g.MStarter, "MStarter");
        Find(*global, g.MUIManager, "MUIManager");
        Find(*global, g.MDataTableManager, "MDataTableManager");
        Find(*global, g.MInputManager, "MInputManager");
        Find(*global, g.MCameraController, "MCameraController");
        Find(*global, g.MBattleManager, "MBattleManager");
        Find(*global, g.MNPCManager, "MNPCManager");
        Find(*global, g.MSkillManager, "MSkillManager");
        Find(*global, g.MParticleManager, "MParticleManager");
        Find(*global, g.MCurrencyManager, "MCurrencyManager");
        Find(*global, g.MDataCenter, "MDataCenter");
        Find(*global, g.MAudioManager, "MAudioManager");
        Find(*global, g.MLocalMethod, "MLocalMethod");
        Find(*global, g.MAchieveManager, "MAchieveManager");
        Find(*global, g.MGuideManager, "MGuideManager");
        Find(*global, g.MAdsHelper, "MAdsHelper");
    }
    Initialize();
}

void GlobalsBoot::Initialize() {
    // Without the scene manager (already reported by the registry) there is no change to start.
    ScenesManager* scenes = Globals::Instance().MScenesManager.Get();
    // Tests whether a stage was set, not its value, so stage 0 also counts as a start stage.
    if (scenes && sStartStage) {
        // The stage is chosen before the change begins, so the battle is not started with an
        // earlier choice.
        scenes->SetSceneID(*sStartStage);
        scenes->ChangeScene(std::string(GameDefines::BattleScene), GameState::GAME_STATE_BATTLE);
        // Returns before the login state is set below, as the battle state was already passed
        // along with the scene change.
        return;
    }
    if (scenes) {
        scenes->ChangeScene(std::string(GameDefines::LoginScene), GameState::GAME_STATE_LOGIN);
    }
    GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_LOGIN);
}
