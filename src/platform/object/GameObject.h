#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Transform.h"
#include "platform/object/Weak.h"

namespace platform {

class Component;
class Engine;

// A scene object: name, tag, active flag, transform, ordered children and components. Objects
// are owned by their parent (or, at the root, by the engine); hold a Weak<GameObject> to one
// across frames. Create objects through Engine::CreateObject or Engine::Instantiate.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Engine& engine, uint64_t instanceId, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& GetEngine() const { return mEngine; }
    uint64_t GetInstanceId() const { return mInstanceId; }
    bool IsAlive() const { return mAlive; }
    Weak<GameObject> GetWeak() { return Weak<GameObject>(shared_from_this()); }

    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& GetTag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }

    // Activation. Components of an object that was never active get Awake when it first becomes
    // active in the hierarchy.
    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return mTransform; }
    const Transform& GetTransform() const { return mTransform; }

    // Hierarchy. SetParent(nullptr) makes the object a root of the current scene. With
    // keepWorldPlacement the object keeps its world position, rotation and scale. Refused, with a
    // log line, when either object is being destroyed.
    GameObject* GetParent() const { return mParent; }
    const std::vector<std::shared_ptr<GameObject>>& GetChildren() const { return mChildren; }
    size_t GetChildCount() const { return mChildren.size(); }
    GameObject* GetChild(size_t index) const;
    void SetParent(GameObject* parent, bool keepWorldPlacement = true);
    // A child by name, or by path "A/B/C" through children; inactive children are found too.
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject& ancestor) const;
    GameObject& GetRoot();

    // Components. AddComponent runs Awake at once when the object is active in the hierarchy.
    // None, with a log line, once the object's destruction has begun.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    // By registered type name (the factory); none when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Calls f(T&) for each live component of type T, without building a list (per-frame walks).
    template <class T, class F> void ForEachComponent(F&& f) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& GetAllComponents() const { return mComponents; }

    // Survives scene loads (applies to the object's root).
    void DontDestroyOnLoad();
    bool IsPersistent() const;

private:
    friend class ObjectRegistry;
    friend class TemplateBuilder;

    // None, with a log line, when the object is being destroyed.
    Component* Attach(std::shared_ptr<Component> component);

    Engine& mEngine;
    uint64_t mInstanceId;
    std::string mName;
    std::string mTag = "Untagged";
    bool mActiveSelf = true;
    bool mAlive = true;
    bool mDestroyPending = false;
    bool mPersistent = false;
    Transform mTransform;
    GameObject* mParent = nullptr;
    std::vector<std::shared_ptr<GameObject>> mChildren;
    std::vector<std::shared_ptr<Component>> mComponents;
};

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    auto c = Component::Make<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    return Attach(std::move(c)) ? raw : nullptr;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : mComponents) {
        if (c->IsAlive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : mComponents) {
        if (c->IsAlive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
    }
    return out;
}

template <class T, class F> void GameObject::ForEachComponent(F&& f) const {
    // By index: f may add components to this object.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (c->IsAlive()) {
            if (auto* t = dynamic_cast<T*>(c)) {
                f(*t);
            }
        }
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !IsActiveInHierarchy()) {
        return nullptr;
    }
    if (T* t = GetComponent<T>()) {
        return t;
    }
    for (const auto& child : mChildren) {
        if (child->IsAlive()) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !IsActiveInHierarchy()) {
        return out;
    }
    for (T* t : GetComponents<T>()) {
        out.push_back(t);
    }
    for (const auto& child : mChildren) {
        if (child->IsAlive()) {
            for (T* t : child->GetComponentsInChildren<T>(includeInactive)) {
                out.push_back(t);
            }
        }
    }
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->mParent) {
        if (T* t = o->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return mOwner->GetComponent<T>();
}

} // namespace platform
