#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/backend/Backend.h"
#include "platform/input/Input.h"
#include "platform/object/ComponentFactory.h"
#include "platform/object/GameObject.h"
#include "platform/object/Weak.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "platform/services/AdvertService.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace pugi {
class xml_node;
}

namespace platform {

class AudioDevice;
class Camera;
class ClipLibrary;
class Physics;
class SceneManager;
class SpriteLibrary;
class UIRoot;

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

// The engine: the frame loop and every facility the game reaches. One per run (tests make as
// many as they like). The frame order is fixed:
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

    // Objects. New objects are roots of the current scene unless a parent is given.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds a template resource ("Monster/Footman") and its whole tree; Awake runs on every
    // component once the tree is built. None (and a log line) when the template is missing or
    // unreadable.
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    // Builds objects from an <object> element (a template or a scene's root). Objects nested
    // deeper than MaxTemplateDepth are left out with a log line: every walk of a tree recurses.
    // A template whose components build templates in their settings or Awake may nest builds
    // up to MaxBuildNesting; a deeper one (a template that builds itself) is refused with a line.
    static constexpr int MaxTemplateDepth = 64;
    static constexpr int MaxBuildNesting = 32;
    GameObject* InstantiateXml(const pugi::xml_node& objectNode, GameObject* parent,
                               std::string_view source);

    // Removal: Destroy at the end of this frame, after a delay of game time, or at once.
    // Destroying an object destroys its children.
    void Destroy(GameObject* object);
    void Destroy(GameObject* object, float seconds);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);

    // Look-ups across every loaded object, persistent ones included. FindObject answers an
    // active object by name; a path "A/B" walks children from a root named A.
    GameObject* FindObject(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T> T* FindComponent() const;
    template <class T> std::vector<T*> FindComponents() const;
    // Calls f(T&) for each component FindComponents would list, in creation order, without
    // building the list; components created meanwhile are not visited.
    template <class T, class F> void ForEachComponent(F&& f) const;
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return mRoots; }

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
    // cameras the engine lists as they are added and destroyed (never by a scan of every
    // component), with tags, activation and enabling read at each call, so it is never stale.
    Camera* GetMainCamera() const;
    // Every live camera, in creation order, whether active or not.
    const std::vector<Camera*>& Cameras() const { return mCameras; }
    // Every live interface root, in creation order, whether active or not: the interface
    // passes and the drawer reach them every frame without a scan of the components.
    const std::vector<UIRoot*>& InterfaceRoots() const { return mInterfaceRoots; }

    // Writes the next drawn frame to a file (PNG or JPG by extension); false headless.
    bool SaveScreenshot(const std::string& path);

    // Scene loads call this: every root not marked to survive is destroyed at once.
    void DestroySceneObjects();

    // Engine side of objects and components.
    uint64_t NextInstanceId() { return ++mLastInstanceId; }
    void RegisterComponent(Component& c);
    void AwakeTree(GameObject& object);
    void AwakeComponent(Component& c);
    void AddRoot(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> DetachRoot(GameObject& object);
    bool IsBuildingTemplate() const { return mTemplateDepth > 0; }
    // Runs one hook, turning an escaped exception into an error line.
    template <class F> void Guard(const Component& c, const char* hook, F&& f);
    size_t ComponentCount() const { return mLiveComponents; }

private:
    void RunStarts();
    void RunFixedSteps(int steps);
    void RunUpdates();
    void RunAnimates();
    void EndOfFrame();
    void KillTree(GameObject& object, bool callHooks);
    void ReleaseComponent(Component& c, bool callHook);
    void Compact();
    static GameObject* FindInTree(GameObject& o, std::string_view name);
    void LogHookError(const Component& c, const char* hook, const char* what);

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

    std::vector<std::shared_ptr<GameObject>> mRoots;
    std::vector<Component*> mComponents;  // creation order; null where one was removed
    std::vector<Camera*> mCameras;        // creation order; removed when released
    std::vector<UIRoot*> mInterfaceRoots; // likewise
    size_t mLiveComponents = 0;
    bool mCompactNeeded = false;
    std::vector<Weak<GameObject>> mPendingObjects;
    std::vector<Weak<Component>> mPendingComponents;
    struct Delayed {
        Weak<GameObject> object;
        double atGameTime;
    };
    std::vector<Delayed> mDelayed;
    // Destroyed this frame; memory kept until the frame ends so callers on the stack stay safe.
    std::vector<std::shared_ptr<GameObject>> mGraveObjects;
    std::vector<std::shared_ptr<Component>> mGraveComponents;
    uint64_t mLastInstanceId = 0;
    int mTemplateDepth = 0;
    int mBuildNesting = 0;
    bool mQuitRequested = false;
    bool mRunInBackground = false;
    bool mScreenSleep = true;
    bool mQuitNotified = false;
    int mExitCode = 0;
};

template <class T> T* Engine::FindComponent() const {
    for (Component* c : mComponents) {
        if (c && c->IsAlive() && c->GetGameObject().IsActiveInHierarchy()) {
            if (auto* t = dynamic_cast<T*>(c)) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Engine::FindComponents() const {
    std::vector<T*> out;
    for (Component* c : mComponents) {
        if (c && c->IsAlive() && c->GetGameObject().IsActiveInHierarchy()) {
            if (auto* t = dynamic_cast<T*>(c)) {
                out.push_back(t);
            }
        }
    }
    return out;
}

template <class T, class F> void Engine::ForEachComponent(F&& f) const {
    size_t count = mComponents.size();
    for (size_t i = 0; i < count && i < mComponents.size(); ++i) {
        Component* c = mComponents[i];
        if (c && c->IsAlive() && c->GetGameObject().IsActiveInHierarchy()) {
            if (auto* t = dynamic_cast<T*>(c)) {
                f(*t);
            }
        }
    }
}

template <class F> void Engine::Guard(const Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogHookError(c, hook, e.what());
    } catch (...) {
        LogHookError(c, hook, "unknown exception");
    }
}

} // namespace platform
