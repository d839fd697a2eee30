#include "platform/Engine.h"

#include <algorithm>

#include <pugixml.hpp>

#include "platform/anim/ClipLibrary.h"
#include "platform/anim/SpriteAnimator.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/Backend.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/fx/RegisterFxComponents.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/UIRoot.h"

namespace platform {

void RegisterEngineComponents(ComponentFactory& factory);

Engine::Engine(EngineOptions options)
    : mResources(std::move(options.resourceRoot)), mRandom(options.seed),
      mPrefs(std::move(options.prefs)), mBackend(std::move(options.backend)),
      mAdverts(std::make_unique<LocalAdvertService>()),
      mScenes(std::make_unique<SceneManager>(*this)), mPhysics(std::make_unique<Physics>()) {
    if (!mPrefs) {
        mPrefs = std::make_unique<MemoryPreferenceStore>();
    }
    if (!mBackend) {
        mBackend = std::make_unique<HeadlessBackend>();
    }
    RegisterEngineComponents(mFactory);
    if (!mResources.Root().empty()) {
        mScenes->LoadBuildList();
    }
    mBackend->Initialize(*this);
}

Engine::~Engine() {
    // Objects go first, with their hooks, while every facility they may call still exists.
    mRoutines.StopAll();
    auto roots = mRoots;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if ((*it)->IsAlive()) {
            KillTree(**it, true);
        }
    }
    mRoots.clear();
    mGraveComponents.clear();
    mGraveObjects.clear();
    mRoutines.StopAll();
}

void Engine::SetAdverts(std::unique_ptr<AdvertService> service) {
    if (service) {
        mAdverts = std::move(service);
    }
}

SpriteLibrary& Engine::GetSprites() {
    if (!mSprites) {
        mSprites = std::make_unique<SpriteLibrary>();
        mSprites->Load(mResources);
    }
    return *mSprites;
}

ClipLibrary& Engine::GetClips() {
    if (!mClips) {
        mClips = std::make_unique<ClipLibrary>();
        mClips->Load(mResources);
    }
    return *mClips;
}

AudioDevice& Engine::GetAudio() {
    return mBackend->Audio();
}

bool Engine::IsHeadless() const {
    return mBackend->IsHeadless();
}

Camera* Engine::GetMainCamera() const {
    Camera* first = nullptr;
    for (Camera* cam : mCameras) {
        if (cam->IsActiveAndEnabled()) {
            if (cam->GetGameObject().CompareTag("MainCamera")) {
                return cam;
            }
            if (!first) {
                first = cam;
            }
        }
    }
    return first;
}

bool Engine::SaveScreenshot(const std::string& path) {
    return mBackend->SaveScreenshot(*this, path);
}

// ---- frames

void Engine::RunFrame() {
    float real = mBackend->BeginFrame(*this); // 1: input arrives through the backend
    int steps = mTime.BeginFrame(real);
    mInput.BeginFrame();
    mScenes->FinishPendingLoads(); // 2
    RunStarts();                   // 3
    RunFixedSteps(steps);          // 4
    RunUpdates();                  // 5
    mRoutines.ResumeFrame();       // 6
    RunAnimates();                 // 7
    mAdverts->Advance(real);
    GetAudio().Advance(real);
    mBackend->Render(*this); // 8
    EndOfFrame();            // 9
    mBackend->EndFrame(*this);
    if (mBackend->QuitRequested()) {
        mQuitRequested = true;
    }
}

int Engine::Run(uint64_t maxFrames) {
    uint64_t frames = 0;
    while (!mQuitRequested && (maxFrames == 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    NotifyQuit();
    return mExitCode;
}

void Engine::Quit(int exitCode) {
    mQuitRequested = true;
    mExitCode = exitCode;
}

void Engine::NotifyQuit() {
    if (mQuitNotified) {
        return;
    }
    mQuitNotified = true;
    size_t count = mComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mComponents[i];
        if (c && c->IsAlive() && c->mAwoken) {
            Guard(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
    }
}

void Engine::RunStarts() {
    // Components created by a Start run their Start in the same pass.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i];
        if (c && !c->mStarted && c->mAwoken && c->IsActiveAndEnabled()) {
            c->mStarted = true;
            Guard(*c, "Start", [&] { c->Start(); });
        }
    }
}

void Engine::RunFixedSteps(int steps) {
    for (int s = 0; s < steps; ++s) {
        mTime.SetInFixedStep(true);
        size_t count = mComponents.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = mComponents[i];
            if (c && c->mStarted && c->IsActiveAndEnabled()) {
                Guard(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
            }
        }
        mPhysics->Step();
        mTime.SetInFixedStep(false);
    }
}

void Engine::RunUpdates() {
    size_t count = mComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mComponents[i];
        if (c && c->mStarted && c->IsActiveAndEnabled()) {
            Guard(*c, "Update", [&] { c->Update(); });
        }
    }
}

void Engine::RunAnimates() {
    size_t count = mComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mComponents[i];
        if (c && c->mAwoken && c->IsActiveAndEnabled()) {
            Guard(*c, "Animate", [&] { c->Animate(); });
        }
    }
}

void Engine::EndOfFrame() {
    double now = mTime.GameTime();
    // In place, so that waiting delays cost no allocation per frame.
    std::erase_if(mDelayed, [&](const Delayed& d) {
        if (!d.object) {
            return true;
        }
        if (now >= d.atGameTime - 1e-9) {
            Destroy(d.object.Get());
            return true;
        }
        return false;
    });

    // Destroys requested by OnDestroy hooks run in the same pass.
    while (!mPendingObjects.empty() || !mPendingComponents.empty()) {
        auto comps = std::move(mPendingComponents);
        mPendingComponents.clear();
        for (auto& w : comps) {
            if (Component* c = w.Get()) {
                DestroyImmediate(c);
            }
        }
        auto objs = std::move(mPendingObjects);
        mPendingObjects.clear();
        for (auto& w : objs) {
            if (GameObject* o = w.Get()) {
                DestroyImmediate(o);
            }
        }
    }
    mRoutines.ResumeEndOfFrame();
    mGraveComponents.clear();
    mGraveObjects.clear();
    Compact();
}

void Engine::Compact() {
    if (!mCompactNeeded) {
        return;
    }
    std::erase(mComponents, nullptr);
    for (size_t i = 0; i < mComponents.size(); ++i) {
        mComponents[i]->mSlot = i;
    }
    mCompactNeeded = false;
}

void Engine::LogHookError(const Component& c, const char* hook, const char* what) {
    std::string owner = c.mOwner ? c.mOwner->GetName() : std::string("?");
    Log::Error(std::string("Exception in ") + hook + " of " + typeid(c).name() + " on " + owner +
               ": " + what);
}

// ---- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto o = std::make_shared<GameObject>(*this, NextInstanceId(), std::move(name));
    GameObject* raw = o.get();
    if (parent) {
        raw->mParent = parent;
        parent->mChildren.push_back(std::move(o));
    } else {
        mRoots.push_back(std::move(o));
    }
    return raw;
}

void Engine::AddRoot(std::shared_ptr<GameObject> object) {
    object->mParent = nullptr;
    mRoots.push_back(std::move(object));
}

std::shared_ptr<GameObject> Engine::DetachRoot(GameObject& object) {
    auto it = std::find_if(mRoots.begin(), mRoots.end(),
                           [&](const auto& r) { return r.get() == &object; });
    if (it == mRoots.end()) {
        return nullptr;
    }
    auto keep = *it;
    mRoots.erase(it);
    return keep;
}

void Engine::RegisterComponent(Component& c) {
    c.mInstanceId = NextInstanceId();
    c.mSlot = mComponents.size();
    mComponents.push_back(&c);
    ++mLiveComponents;
    if (auto* camera = dynamic_cast<Camera*>(&c)) {
        mCameras.push_back(camera);
    } else if (auto* root = dynamic_cast<UIRoot*>(&c)) {
        mInterfaceRoots.push_back(root);
    }
}

void Engine::AwakeComponent(Component& c) {
    if (c.mAwoken || !c.mAlive) {
        return;
    }
    c.mAwoken = true;
    Guard(c, "Awake", [&] { c.Awake(); });
}

void Engine::AwakeTree(GameObject& object) {
    if (!object.IsAlive() || !object.IsActiveInHierarchy()) {
        return;
    }
    // Copies: an Awake may add components or children.
    auto comps = object.mComponents;
    for (auto& c : comps) {
        AwakeComponent(*c);
    }
    auto children = object.mChildren;
    for (auto& ch : children) {
        if (ch->mActiveSelf) {
            AwakeTree(*ch);
        }
    }
}

namespace {

Settings SettingsOf(const pugi::xml_node& n, std::string_view source) {
    std::vector<std::pair<std::string, std::string>> values;
    for (auto a : n.attributes()) {
        values.emplace_back(a.name(), a.value());
    }
    return Settings(std::string(source) + " <" + n.name() + ">", std::move(values));
}

} // namespace

GameObject* Engine::InstantiateXml(const pugi::xml_node& node, GameObject* parent,
                                   std::string_view source) {
    if (mBuildNesting >= MaxBuildNesting) {
        Log::Error(std::string(source) + " not built: " + std::to_string(MaxBuildNesting) +
                   " templates are already being built one inside another");
        return nullptr;
    }
    ++mBuildNesting;
    struct Unnest {
        int& nesting;
        ~Unnest() { --nesting; }
    } unnest{mBuildNesting};
    ++mTemplateDepth;
    struct Built {
        GameObject* object;
        pugi::xml_node node;
    };
    std::vector<Built> built;
    bool tooDeep = false;
    // First the tree of objects with their transforms; then components in document order.
    auto build = [&](auto&& self, const pugi::xml_node& n, GameObject* p,
                     int depth) -> GameObject* {
        Settings s = SettingsOf(n, source);
        GameObject* o = CreateObject(s.GetString("name", "GameObject"), p);
        o->SetTag(s.GetString("tag", "Untagged"));
        o->mActiveSelf = s.GetBool("active", true);
        o->mTransform.SetLocalPosition(s.GetVec3("position", glm::vec3(0.0f)));
        o->mTransform.SetLocalEulerAngles(s.GetVec3("rotation", glm::vec3(0.0f)));
        o->mTransform.SetLocalScale(s.GetVec3("scale", glm::vec3(1.0f)));
        built.push_back({o, n});
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element || std::string_view(c.name()) != "object") {
                continue;
            }
            if (depth + 1 >= MaxTemplateDepth) {
                tooDeep = true;
                continue;
            }
            self(self, c, o, depth + 1);
        }
        return o;
    };
    GameObject* root = build(build, node, parent, 0);
    if (tooDeep) {
        Log::Error(std::string(source) + ": objects nested more than " +
                   std::to_string(MaxTemplateDepth) + " deep are left out");
    }
    for (auto& b : built) {
        for (pugi::xml_node c : b.node.children()) {
            if (c.type() != pugi::node_element || std::string_view(c.name()) == "object") {
                continue;
            }
            auto comp = mFactory.Create(c.name());
            if (!comp) {
                Log::Error(std::string(source) + ": unknown component type \"" + c.name() +
                           "\" on object " + b.object->GetName());
                continue;
            }
            Component* raw = b.object->Attach(std::move(comp));
            Settings s = SettingsOf(c, source);
            Guard(*raw, "Configure", [&] { raw->Configure(s); });
        }
    }
    --mTemplateDepth;
    if (mTemplateDepth == 0 && root->IsActiveInHierarchy()) {
        AwakeTree(*root);
    }
    return root;
}

GameObject* Engine::Instantiate(std::string_view templatePath, GameObject* parent) {
    auto doc = mResources.LoadXml(templatePath);
    if (!doc) {
        Log::Error("Template " + std::string(templatePath) + " could not be loaded");
        return nullptr;
    }
    pugi::xml_node node = doc->child("object");
    if (!node) {
        Log::Error("Template " + std::string(templatePath) + " has no <object> element");
        return nullptr;
    }
    return InstantiateXml(node, parent, templatePath);
}

void Engine::Destroy(GameObject* object) {
    if (object && object->IsAlive() && !object->mDestroyPending) {
        object->mDestroyPending = true;
        mPendingObjects.push_back(object->GetWeak());
    }
}

void Engine::Destroy(GameObject* object, float seconds) {
    if (!object || !object->IsAlive()) {
        return;
    }
    if (seconds <= 0.0f) {
        Destroy(object);
        return;
    }
    mDelayed.push_back({object->GetWeak(), mTime.GameTime() + seconds});
}

void Engine::Destroy(Component* component) {
    if (component && component->IsAlive() && !component->mDestroyPending) {
        component->mDestroyPending = true;
        mPendingComponents.push_back(component->GetWeak());
    }
}

void Engine::ReleaseComponent(Component& c, bool callHook) {
    if (!c.mAlive) {
        return;
    }
    bool wasAwake = c.mAwoken;
    if (callHook && wasAwake) {
        Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    c.mAlive = false;
    if (auto* camera = dynamic_cast<Camera*>(&c)) {
        std::erase(mCameras, camera);
    } else if (auto* root = dynamic_cast<UIRoot*>(&c)) {
        std::erase(mInterfaceRoots, root);
    }
    mRoutines.StopOwnedBy(c);
    if (c.mSlot < mComponents.size() && mComponents[c.mSlot] == &c) {
        mComponents[c.mSlot] = nullptr;
        mCompactNeeded = true;
        --mLiveComponents;
    }
}

void Engine::DestroyImmediate(Component* component) {
    if (!component || !component->IsAlive()) {
        return;
    }
    ReleaseComponent(*component, true);
    GameObject& owner = *component->mOwner;
    auto& v = owner.mComponents;
    auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == component; });
    if (it != v.end()) {
        mGraveComponents.push_back(*it);
        v.erase(it);
    }
}

void Engine::KillTree(GameObject& object, bool callHooks) {
    if (!object.mAlive) {
        return;
    }
    // Copies: hooks may add or remove siblings.
    auto comps = object.mComponents;
    for (auto& c : comps) {
        ReleaseComponent(*c, callHooks);
    }
    object.mAlive = false;
    auto children = object.mChildren;
    for (auto& ch : children) {
        KillTree(*ch, callHooks);
    }
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    std::shared_ptr<GameObject> keep;
    if (object->mParent) {
        auto& siblings = object->mParent->mChildren;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& c) { return c.get() == object; });
        if (it != siblings.end()) {
            keep = *it;
            siblings.erase(it);
        }
    } else {
        keep = DetachRoot(*object);
    }
    KillTree(*object, true);
    if (keep) {
        mGraveObjects.push_back(std::move(keep));
    }
}

void Engine::DestroySceneObjects() {
    auto roots = mRoots;
    for (auto& r : roots) {
        if (r->IsAlive() && !r->mPersistent) {
            DestroyImmediate(r.get());
        }
    }
}

GameObject* Engine::FindInTree(GameObject& o, std::string_view name) {
    if (!o.mAlive || !o.mActiveSelf) {
        return nullptr;
    }
    if (o.mName == name) {
        return &o;
    }
    for (auto& c : o.mChildren) {
        if (GameObject* f = FindInTree(*c, name)) {
            return f;
        }
    }
    return nullptr;
}

GameObject* Engine::FindObject(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (auto& r : mRoots) {
            if (r->mAlive && r->mActiveSelf && r->mName == rootName) {
                GameObject* f = r->FindChild(nameOrPath.substr(slash + 1));
                if (f && f->IsActiveInHierarchy()) {
                    return f;
                }
            }
        }
        return nullptr;
    }
    for (auto& r : mRoots) {
        if (GameObject* f = FindInTree(*r, nameOrPath)) {
            return f;
        }
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto walk = [&](auto&& self, GameObject& o) -> void {
        if (!o.mAlive || !o.mActiveSelf) {
            return;
        }
        if (o.mTag == tag) {
            out.push_back(&o);
        }
        for (auto& c : o.mChildren) {
            self(self, *c);
        }
    };
    for (auto& r : mRoots) {
        walk(walk, *r);
    }
    return out;
}

// ---- the engine's own component types

void RegisterEngineComponents(ComponentFactory& f) {
    f.Register<SpriteRenderer>("SpriteRenderer");
    f.Register<SpriteAnimator>("SpriteAnimator");
    f.Register<Camera>("Camera");
    f.Register<BoxCollider>("BoxCollider");
    f.Register<Rigidbody>("Rigidbody");
    f.Register<AudioSource>("AudioSource");
    RegisterUiComponents(f);
    RegisterFxComponents(f);
}

} // namespace platform
