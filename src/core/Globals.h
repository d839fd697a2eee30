#pragma once

#include <string_view>

#include "GameBuildSettings.h"
#include "core/Singleton.h"
#include "core/TimeEnum.h"
#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class Component;
class Engine;
class GameObject;
} // namespace platform

class AchieveManager;
class AdsHelper;
class AudioManager;
class BattleManager;
class CameraController;
class CurrencyManager;
class DataCenter;
class DataTableManager;
class GuideManager;
class InputManager;
class LocalMethod;
class NPCManager;
class ParticleManager;
class ScenesManager;
class SkillManager;
class Starter;
class UIManager;

// The registry of the manager components on the persistent object "GlobalScripts"; every part of
// the game reaches the managers through it. It only forward-declares them, so that every game
// folder may include it: GlobalsBoot in the composition root, which knows every manager type,
// fills it once at boot. Fields are weak handles: empty when the object lacks the component (the
// boot logs which).
class Globals : public Singleton<Globals> {
public:
    platform::Weak<ScenesManager> MScenesManager;
    platform::Weak<UIManager> MUIManager;
    platform::Weak<Starter> MStarter;
    platform::Weak<DataTableManager> MDataTableManager;
    platform::Weak<InputManager> MInputManager;
    platform::Weak<CameraController> MCameraController;
    platform::Weak<BattleManager> MBattleManager;
    platform::Weak<NPCManager> MNPCManager;
    platform::Weak<SkillManager> MSkillManager;
    platform::Weak<ParticleManager> MParticleManager;
    platform::Weak<CurrencyManager> MCurrencyManager;
    platform::Weak<DataCenter> MDataCenter;
    platform::Weak<AudioManager> MAudioManager;
    platform::Weak<AchieveManager> MAchieveManager;
    platform::Weak<LocalMethod> MLocalMethod;
    platform::Weak<GuideManager> MGuideManager;
    platform::Weak<AdsHelper> MAdsHelper;
    // The debug build of the game (progress not saved, gates lifted). A build setting: game code
    // never assigns it; tests of debug behaviour set it and put it back.
    bool MIsDebug = GameBuildSettings::IsDebugBuild();

    // The object the managers were found on (none: the object is missing); set by the boot.
    void SetGlobalScripts(platform::GameObject* global);
    // Empties the event bus; the managers stay.
    void Restart();
    // Logs "QuitGame" and ends the application.
    void QuitGame();
    // Sets the engine's time scale for a mode; any other value leaves it unchanged.
    void ModifyTimeScale(TimeEnum timeEnum);

    // The engine of the registered "GlobalScripts"; none before boot or once it is gone.
    platform::Engine* GetEngine() const;

    // A manager: the registered one, else the one on the asking component's own object (the
    // managers share "GlobalScripts", so they find each other before the registry is filled).
    template <class T>
    static T* Resolve(const platform::Weak<T>& registered, const platform::Component& asking);

private:
    platform::Weak<platform::GameObject> mGlobalScripts;
};

template <class T>
T* Globals::Resolve(const platform::Weak<T>& registered, const platform::Component& asking) {
    if (T* t = registered.Get()) {
        return t;
    }
    return asking.template GetComponent<T>();
}
