#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/backend/Backend.h"
#include "platform/input/Input.h"
#include "platform/object/ComponentFactory.h"
#include "platform/object/GameObject.h"
#include "platform/object/HookGuard.h"
#include "platform/object/ObjectRegistry.h"
#include "platform/object/Weak.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "platform/scene/TemplateBuilder.h"
#include "platform/services/AdvertService.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace platform {

class AudioDevice;
class Camera;
class UIRoot;
class ClipLibrary;
class Physics;
class SceneManager;
class SpriteLibrary;

// The screen in pixels, and the fixed design height that interface layouts are made for.
struct Screen {
    int width = 1280;
    int height = 720;
    static constexpr int DesignHeight = 720;
};

struct EngineOptions {
    std::filesystem::path resourceRoot;
    uint64_t seed = 1;
    // Owned by the engine; an in-memory store when none is given.
    std::unique_ptr<PreferenceStore> prefs;
    // The headless backend when none is given.
    std::unique_ptr<Backend> backend;
};

// The engine: the frame loop, and where the game reaches every facility (the object world and
// the template builder are classes of their own behind it). One per run (tests make as many as
// they like). The frame order is fixed:
//   1 input; 2 finish asynchronous scene loads; 3 Start of components that have not had it;
//   4 fixed steps, each followed by the contact pass; 5 Update; 6 routines; 7 animations,
//   tweens, interface layout (Animate); 8 render; 9 end of frame: pending destroys, then
//   routines waiting for the end of the frame.
// Within a phase components run in the order they were created.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Frames. RunFrame runs one; Run runs until Quit (or the backend's quit, or maxFrames > 0
    // frames) and then sends OnApplicationQuit. Run answers the exit code.
    void RunFrame();
    int Run(uint64_t maxFrames = 0);
    void Quit(int exitCode = 0);
    bool IsQuitting() const { return mQuitRequested; }
    int ExitCode() const { return mExitCode; }
    // Sends OnApplicationQuit to every component once.
    void NotifyQuit();

    // How the game wants to live on a desktop. Running in the background keeps time and sound
    // going while another window has the focus (a hidden or minimised window still pauses);
    // off, the window backend pauses on focus loss. Screen sleep off keeps the screen saver away
    // while the game runs.
    void SetRunInBackground(bool on) { mRunInBackground = on; }
    bool RunsInBackground() const { return mRunInBackground; }
    void SetScreenSleep(bool allowed) { mScreenSleep = allowed; }
    bool ScreenMaySleep() const { return mScreenSleep; }

    // The object world and the template builder; the common operations have shorthands here.
    ObjectRegistry& GetObjects() { return mObjects; }
    const ObjectRegistry& GetObjects() const { return mObjects; }
    TemplateBuilder& GetTemplates() { return mTemplates; }

    // Objects. New objects are roots of the current scene unless a parent is given.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr) {
        return mObjects.CreateObject(std::move(name), parent);
    }
    // Builds a template resource ("Monster/Footman") and its whole tree; Awake runs on every
    // component once the tree is built. None (and a log line) when the template is missing or
    // unreadable.
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr) {
        return mTemplates.Instantiate(templatePath, parent);
    }

    // Removal: Destroy at the end of this frame, after a delay of game time, or at once.
    // Destroying an object destroys its children.
    void Destroy(GameObject* object) { mObjects.Destroy(object); }
    void Destroy(GameObject* object, float seconds) { mObjects.Destroy(object, seconds); }
    void Destroy(Component* component) { mObjects.Destroy(component); }
    void DestroyImmediate(GameObject* object) { mObjects.DestroyImmediate(object); }
    void DestroyImmediate(Component* component) { mObjects.DestroyImmediate(component); }

    // Look-ups across every loaded object, persistent ones included. FindObject answers an
    // active object by name; a path "A/B" walks children from a root named A.
    GameObject* FindObject(std::string_view nameOrPath) const {
        return mObjects.FindObject(nameOrPath);
    }
    GameObject* FindWithTag(std::string_view tag) const { return mObjects.FindWithTag(tag); }
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const {
        return mObjects.FindAllWithTag(tag);
    }
    template <class T> T* FindComponent() const { return mObjects.FindComponent<T>(); }
    template <class T> std::vector<T*> FindComponents() const {
        return mObjects.FindComponents<T>();
    }
    // Calls f(T&) for each component FindComponents would list, without building the list.
    template <class T, class F> void ForEachComponent(F&& f) const {
        mObjects.ForEachComponent<T>(std::forward<F>(f));
    }
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return mObjects.Roots(); }

    // Facilities.
    Time& GetTime() { return mTime; }
    const Time& GetTime() const { return mTime; }
    Input& GetInput() { return mInput; }
    Resources& GetResources() { return mResources; }
    const Resources& GetResources() const { return mResources; }
    ComponentFactory& GetFactory() { return mFactory; }
    SceneManager& GetScenes() { return *mScenes; }
    Physics& GetPhysics() { return *mPhysics; }
    PreferenceStore& GetPrefs() { return *mPrefs; }
    Random& GetRandom() { return mRandom; }
    Clock& GetClock() { return mClock; }
    AdvertService& GetAdverts() { return *mAdverts; }
    void SetAdverts(std::unique_ptr<AdvertService> service);
    SpriteLibrary& GetSprites();
    ClipLibrary& GetClips();
    AudioDevice& GetAudio();
    Backend& GetBackend() { return *mBackend; }
    bool IsHeadless() const;
    Screen& GetScreen() { return mScreen; }
    const Screen& GetScreen() const { return mScreen; }
    RoutineScheduler& GetRoutines() { return mRoutines; }
    // The active camera tagged "MainCamera", else the first active camera. Chosen among the
    // cameras the registry lists as they are added and destroyed (never by a scan of every
    // component), with tags, activation and enabling read at each call, so it is never stale.
    Camera* GetMainCamera() const;
    // Every live camera, and every live interface root, in creation order, active or not.
    const std::vector<Camera*>& Cameras() const { return mObjects.Cameras(); }
    const std::vector<UIRoot*>& InterfaceRoots() const { return mObjects.InterfaceRoots(); }

    // Writes the next drawn frame to a file (PNG or JPG by extension); false headless.
    bool SaveScreenshot(const std::string& path);

    // Runs one hook, turning an escaped exception into an error line.
    template <class F> void Guard(Component& c, const char* hook, F&& f) {
        HookGuard::Run(c, hook, std::forward<F>(f));
    }

private:
    void EndOfFrame();

    Time mTime;
    Input mInput;
    Resources mResources;
    ComponentFactory mFactory;
    Random mRandom;
    Clock mClock;
    Screen mScreen;
    RoutineScheduler mRoutines{mTime};
    std::unique_ptr<PreferenceStore> mPrefs;
    std::unique_ptr<Backend> mBackend;
    std::unique_ptr<AdvertService> mAdverts;
    std::unique_ptr<SceneManager> mScenes;
    std::unique_ptr<Physics> mPhysics;
    std::unique_ptr<SpriteLibrary> mSprites;
    std::unique_ptr<ClipLibrary> mClips;
    ObjectRegistry mObjects{*this};
    TemplateBuilder mTemplates{*this};

    bool mQuitRequested = false;
    bool mRunInBackground = false;
    bool mScreenSleep = true;
    bool mQuitNotified = false;
    int mExitCode = 0;
};

} // namespace platform
