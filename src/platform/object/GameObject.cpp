/*
 * Keeps an object's place in the scene tree and its list of components. A parent shares ownership
 * of its children, while root objects are handed to the engine's object registry, so SetParent
 * moves that ownership from one holder to the other. SetActive, SetParent and Attach finish alike:
 * they ask the registry to awake things only if the object is active all the way up and no
 * template is being built.
 */
#include "platform/object/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/HookGuard.h"
#include "platform/object/ObjectRegistry.h"

namespace platform {

GameObject::GameObject(Engine& engine, uint64_t instanceId, std::string name)
    : mEngine(engine), mInstanceId(instanceId), mName(std::move(name)), mTransform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->mParent) {
        if (!o->mActiveSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) {
        return;
    }
    mActiveSelf = active;
    mEngine.GetObjects().NoteTreeChange();
    // The object's own flag can be on while an ancestor is off, so the whole chain is checked
    // before anything awakes.
    if (active && IsActiveInHierarchy() && !mEngine.GetTemplates().IsBuilding()) {
        mEngine.GetObjects().AwakeTree(*this);
    }
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < mChildren.size() ? mChildren[index].get() : nullptr;
}

// Starts at the parent, so an object is not its own child; SetParent tests that case separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = mParent; o; o = o->mParent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

GameObject& GameObject::GetRoot() {
    GameObject* o = this;
    while (o->mParent) {
        o = o->mParent;
    }
    return *o;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    // Without the cycle test, moving an object under its own grandchild would make the parent
    // chain a loop, and walks such as GetRoot would never end.
    if (parent == mParent || parent == this || (parent && parent->IsChildOf(*this))) {
        return; // no change, or a cycle
    }
    if (!mAlive || (parent && !parent->mAlive)) {
        Log::Warning("Object " + mName + " not moved under " +
                     (parent ? parent->mName : "the scene") + ": " +
                     (mAlive ? parent->mName : mName) + " is being destroyed");
        return;
    }
    // Read before mParent changes, while the world placement still follows from the old parent.
    glm::vec3 pos = mTransform.GetPosition();
    glm::quat rot = mTransform.GetRotation();
    glm::vec3 scale = mTransform.GetLossyScale();

    // Holds the object between leaving one owner and joining the next; without it, the erase could
    // free the object in the middle of this call.
    std::shared_ptr<GameObject> self;
    if (mParent) {
        auto& siblings = mParent->mChildren;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& c) { return c.get() == this; });
        if (it != siblings.end()) {
            self = *it;
            siblings.erase(it);
        }
    } else {
        self = mEngine.GetObjects().DetachRoot(*this);
    }
    if (!self) {
        return;
    }
    mParent = parent;
    mEngine.GetObjects().NoteTreeChange();
    if (parent) {
        parent->mChildren.push_back(self);
        // Only the root's flag is read, so it is cleared here; an object later moved back to the
        // top does not become persistent again by itself.
        mPersistent = false;
    } else {
        mEngine.GetObjects().AddRoot(self);
    }
    if (keepWorldPlacement) {
        mTransform.SetPosition(pos);
        mTransform.SetRotation(rot);
        glm::vec3 parentScale = parent ? parent->mTransform.GetLossyScale() : glm::vec3(1.0f);
        glm::vec3 local = scale;
        for (int i = 0; i < 3; ++i) {
            // World scale 2 under a parent of scale 4 gives local scale 0.5. A parent axis of 0
            // cannot be divided by, so the world scale is used as it is.
            local[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
        }
        mTransform.SetLocalScale(local);
    }
    // Moving from an inactive parent to an active one can make the object active without any
    // SetActive call.
    if (!mEngine.GetTemplates().IsBuilding() && IsActiveInHierarchy()) {
        mEngine.GetObjects().AwakeTree(*this);
    }
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    // Takes one name per round: "a/b" finds "a" among the children, then "b" among its children.
    // The first living match is final, so a second "a" is not tried if the first has no "b".
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->mChildren) {
            if (c->mAlive && c->mName == part) {
                next = c.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        at = next;
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    // Still at this object only when the path was empty, which finds nothing.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    auto c = mEngine.GetFactory().Create(typeName);
    if (!c) {
        Log::Error("Unknown component type \"" + std::string(typeName) + "\" on " + mName);
        return nullptr;
    }
    return Attach(std::move(c));
}

Component* GameObject::Attach(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    if (!mAlive) {
        // Registered, it would outlive the object it points to.
        Log::Warning("Component " + HookGuard::TypeName(*raw) + " not added to " + mName +
                     ": the object is being destroyed");
        return nullptr;
    }
    // The owner is set before registering and awaking, since Awake may already ask for the
    // transform or the engine.
    raw->mOwner = this;
    mComponents.push_back(std::move(component));
    mEngine.GetObjects().RegisterComponent(*raw);
    if (!mEngine.GetTemplates().IsBuilding() && IsActiveInHierarchy()) {
        mEngine.GetObjects().AwakeComponent(*raw);
    }
    return raw;
}

void GameObject::DontDestroyOnLoad() {
    // Marks the root, where IsPersistent looks, so calling this on a child keeps its whole tree.
    GetRoot().mPersistent = true;
}

bool GameObject::IsPersistent() const {
    const GameObject* o = this;
    while (o->mParent) {
        o = o->mParent;
    }
    return o->mPersistent;
}

} // namespace platform
