#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Weak.h"

namespace platform {

class Camera;
class UIRoot;

class Engine;

// The object world of one engine: the root objects (of the loaded scenes and the persistent
// set), every component in creation order, the passes that call their hooks, and destruction.
// The engine drives the passes in its frame order; game code reaches the common operations
// through the Engine's shorthands.
//
// Destruction marks the whole tree (objects and components) dead before any OnDestroy runs, so
// a hook that destroys again, or attaches to, anything in it finds it dead: a component added to
// a dying or destroyed object is refused, an object created under one dies with it, and moving an
// object under one is refused, each with a log line. Memory of destroyed things lives until the
// frame ends, so callers on the stack stay safe.
class ObjectRegistry {
public:
    explicit ObjectRegistry(Engine& engine) : mEngine(engine) {}
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // New objects are roots of the current scene unless a parent is given.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    // Removal: Destroy at the end of this frame, after a delay of game time, or at once.
    // Destroying an object destroys its children.
    void Destroy(GameObject* object);
    void Destroy(GameObject* object, float seconds);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    // Scene loads call this: every root not marked to survive is destroyed at once.
    void DestroySceneObjects();
    // Engine teardown: every object, with its hooks, newest root first.
    void DestroyAll();

    // Look-ups across every loaded object, persistent ones included. FindObject answers an
    // active object by name; a path "A/B" walks children from a root named A.
    GameObject* FindObject(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T> T* FindComponent() const;
    template <class T> std::vector<T*> FindComponents() const;
    // Calls f(T&) for each component FindComponents would list, in creation order, without
    // building the list (per-frame walks); components created meanwhile are not visited.
    template <class T, class F> void ForEachComponent(F&& f) const;
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return mRoots; }
    // Every live camera and interface root, in creation order, active or not: listed as they
    // are registered and unregistered, so per-frame look-ups never scan the components.
    const std::vector<Camera*>& Cameras() const { return mCameras; }
    const std::vector<UIRoot*>& InterfaceRoots() const { return mInterfaceRoots; }
    // Creation order; null where one was removed this frame.
    const std::vector<Component*>& Components() const { return mComponents; }
    size_t ComponentCount() const { return mLiveComponents; }

    // The hook passes, in the engine's frame order. Start of components that have not had it
    // (components created by a Start get theirs in the same pass); FixedUpdate; Update;
    // Animate; OnApplicationQuit.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunAnimates();
    void RunQuits();
    // End of frame: delayed destroys that are due and pending ones (those asked for by OnDestroy
    // hooks in the same pass); then, once nothing on the stack can still refer to them, the
    // memory of everything destroyed this frame is let go.
    void RunPendingDestroys();
    void ReleaseDestroyed();

    // Object side: GameObject and the template builder.
    uint64_t NextInstanceId() { return ++mLastInstanceId; }
    // Counts the changes to the tree that can change which body a box belongs to, whether it is
    // switched on and who hears of its contacts: activation, a new parent, components attached
    // or destroyed, objects destroyed. The contact pass rereads its boxes' objects only when it
    // has moved.
    uint64_t TreeChanges() const { return mTreeChanges; }
    void NoteTreeChange() { ++mTreeChanges; }
    void RegisterComponent(Component& c);
    void AwakeTree(GameObject& object);
    void AwakeComponent(Component& c);
    void AddRoot(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> DetachRoot(GameObject& object);

private:
    void Kill(GameObject& object);
    static void MarkDead(GameObject& object, std::vector<std::shared_ptr<Component>>& dying);
    void Unregister(Component& c);
    void Compact();
    static GameObject* FindInTree(GameObject& o, std::string_view name);

    Engine& mEngine;
    std::vector<std::shared_ptr<GameObject>> mRoots;
    std::vector<Component*> mComponents; // creation order; null where one was removed
    std::vector<Camera*> mCameras;
    std::vector<UIRoot*> mInterfaceRoots;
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
    uint64_t mTreeChanges = 0;
};

template <class T> T* ObjectRegistry::FindComponent() const {
    for (Component* c : mComponents) {
        if (c && c->IsAlive() && c->GetGameObject().IsActiveInHierarchy()) {
            if (auto* t = dynamic_cast<T*>(c)) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T, class F> void ObjectRegistry::ForEachComponent(F&& f) const {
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

template <class T> std::vector<T*> ObjectRegistry::FindComponents() const {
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

} // namespace platform
