/*
 * Holds the component list that the passes walk, wakes object trees and takes them apart.
 * Registration gives a component a slot in that list; removal only nulls the slot, so a pass under
 * way keeps its indexes, and Compact closes the gaps later. Destroy merely queues weak references,
 * which RunPendingDestroys turns into immediate destruction. What dies is parked in the grave
 * lists until ReleaseDestroyed, which must run outside the passes because it frees memory and
 * renumbers slots.
 */
#include "platform/object/ObjectRegistry.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/HookGuard.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRoot.h"

namespace platform {

void ObjectRegistry::DestroyAll() {
    // Walks a copy, because an OnDestroy hook may destroy another root at once and so erase it
    // from mRoots.
    auto roots = mRoots;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Kill(**it);
    }
    mRoots.clear();
    mPendingObjects.clear();
    mPendingComponents.clear();
    mDelayed.clear();
    mGraveComponents.clear();
    mGraveObjects.clear();
}

// ---- passes

void ObjectRegistry::RunStarts() {
    // Components created by a Start run their Start in the same pass.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i];
        if (c && !c->mStarted && c->mAwoken && c->IsActiveAndEnabled()) {
            // Set before the call, so a Start that throws is logged once and not tried again in
            // the next pass.
            c->mStarted = true;
            HookGuard::Run(*c, "Start", [&] { c->Start(); });
        }
    }
}

void ObjectRegistry::RunFixedUpdates() {
    // The count is fixed here, so components registered by a hook wait for the next pass. Indexing
    // up to it stays valid because removal during the pass nulls entries without shortening the
    // list.
    size_t count = mComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mComponents[i];
        if (c && c->mStarted && c->IsActiveAndEnabled()) {
            HookGuard::Run(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
        }
    }
}

void ObjectRegistry::RunUpdates() {
    size_t count = mComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mComponents[i];
        if (c && c->mStarted && c->IsActiveAndEnabled()) {
            HookGuard::Run(*c, "Update", [&] { c->Update(); });
        }
    }
}

void ObjectRegistry::RunAnimates() {
    size_t count = mComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mComponents[i];
        // Needs only Awake, unlike the update passes, so a component attached after this frame's
        // starts can animate before its own Start.
        if (c && c->mAwoken && c->IsActiveAndEnabled()) {
            HookGuard::Run(*c, "Animate", [&] { c->Animate(); });
        }
    }
}

void ObjectRegistry::RunQuits() {
    size_t count = mComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mComponents[i];
        // Tests for life and Awake but not for activity: components that are disabled or on
        // inactive objects hear of the quit too.
        if (c && c->IsAlive() && c->mAwoken) {
            HookGuard::Run(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
    }
}

void ObjectRegistry::RunPendingDestroys() {
    double now = mEngine.GetTime().GameTime();
    // In place, so that waiting delays cost no allocation per frame.
    std::erase_if(mDelayed, [&](const Delayed& d) {
        if (!d.object) {
            return true;
        }
        // The small tolerance absorbs rounding in the summed clock: a destroy due at 2.0 goes
        // through at 1.9999999999 instead of waiting another frame.
        if (now >= d.atGameTime - 1e-9) {
            // This only queues the object, so no hook can touch mDelayed while it is being
            // filtered; the loop below destroys it in this same pass.
            Destroy(d.object.Get());
            return true;
        }
        return false;
    });

    // Destroys requested by OnDestroy hooks run in the same pass.
    while (!mPendingObjects.empty() || !mPendingComponents.empty()) {
        // The batch is moved out first, because OnDestroy hooks may push to the member list while
        // the batch is walked. Those additions are picked up by the next turn of the outer loop.
        auto comps = std::move(mPendingComponents);
        mPendingComponents.clear();
        for (auto& w : comps) {
            // An entry may have died along with something earlier in the batch; it is then skipped
            // here or by the check in DestroyImmediate.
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
}

void ObjectRegistry::ReleaseDestroyed() {
    mGraveComponents.clear();
    // Only the top of a killed tree is listed here. Its children are still owned through it and go
    // when it does.
    mGraveObjects.clear();
    Compact();
}

void ObjectRegistry::Compact() {
    if (!mCompactNeeded) {
        return;
    }
    // Erasing keeps creation order but shifts the later entries, so slots are rewritten to match.
    // With A, null, C, component C moves from slot 2 to slot 1; a stale slot would make Unregister
    // miss it.
    std::erase(mComponents, nullptr);
    for (size_t i = 0; i < mComponents.size(); ++i) {
        mComponents[i]->mSlot = i;
    }
    mCompactNeeded = false;
}

// ---- objects

GameObject* ObjectRegistry::CreateObject(std::string name, GameObject* parent) {
    auto o = std::make_shared<GameObject>(mEngine, NextInstanceId(), std::move(name));
    GameObject* raw = o.get();
    if (!parent) {
        mRoots.push_back(std::move(o));
        return raw;
    }
    raw->mParent = parent;
    NoteTreeChange();
    if (!parent->IsAlive()) {
        // Owned by the dying parent, it goes with it; nothing attached to it is registered.
        raw->mAlive = false;
        Log::Warning("Object " + raw->GetName() + " created under " + parent->GetName() +
                     ", which is being destroyed: it is destroyed with it");
    }
    parent->mChildren.push_back(std::move(o));
    return raw;
}

// Sets the link and the ownership only. The caller must already have taken the object out of its
// former parent's children, or both lists would own it.
void ObjectRegistry::AddRoot(std::shared_ptr<GameObject> object) {
    object->mParent = nullptr;
    mRoots.push_back(std::move(object));
}

std::shared_ptr<GameObject> ObjectRegistry::DetachRoot(GameObject& object) {
    auto it = std::find_if(mRoots.begin(), mRoots.end(),
                           [&](const auto& r) { return r.get() == &object; });
    if (it == mRoots.end()) {
        return nullptr;
    }
    // Copied before the erase, since the list may hold the last reference. The caller becomes an
    // owner and decides whether the object lives on.
    auto keep = *it;
    mRoots.erase(it);
    return keep;
}

// Records the component's index before appending it, which lets Unregister find the entry without
// a search. Ids come from the same counter as those of objects.
void ObjectRegistry::RegisterComponent(Component& c) {
    c.mInstanceId = NextInstanceId();
    c.mSlot = mComponents.size();
    mComponents.push_back(&c);
    ++mLiveComponents;
    NoteTreeChange();
    if (auto* camera = dynamic_cast<Camera*>(&c)) {
        mCameras.push_back(camera);
    } else if (auto* root = dynamic_cast<UIRoot*>(&c)) {
        mInterfaceRoots.push_back(root);
    }
}

void ObjectRegistry::AwakeComponent(Component& c) {
    if (c.mAwoken || !c.mAlive) {
        return;
    }
    // Set before the hook, so an Awake that throws, or that leads back to AwakeTree on its own
    // object, is not run a second time.
    c.mAwoken = true;
    HookGuard::Run(c, "Awake", [&] { c.Awake(); });
}

void ObjectRegistry::AwakeTree(GameObject& object) {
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
        // An inactive child is left out with everything below it; its components stay unawoken
        // until a later call finds it active.
        if (ch->mActiveSelf) {
            AwakeTree(*ch);
        }
    }
}

// ---- destruction

void ObjectRegistry::Destroy(GameObject* object) {
    if (object && object->IsAlive() && !object->mDestroyPending) {
        // The flag keeps an object from being queued twice, however often it is asked for in one
        // frame.
        object->mDestroyPending = true;
        mPendingObjects.push_back(object->GetWeak());
    }
}

void ObjectRegistry::Destroy(GameObject* object, float seconds) {
    if (!object || !object->IsAlive()) {
        return;
    }
    if (seconds <= 0.0f) {
        Destroy(object);
        return;
    }
    // The pending flag stays clear, so a waiting object can still be destroyed sooner. At game
    // time 10.0, a delay of 2.5 falls due at 12.5.
    mDelayed.push_back({object->GetWeak(), mEngine.GetTime().GameTime() + seconds});
}

void ObjectRegistry::Destroy(Component* component) {
    if (component && component->IsAlive() && !component->mDestroyPending) {
        component->mDestroyPending = true;
        mPendingComponents.push_back(component->GetWeak());
    }
}

void ObjectRegistry::Unregister(Component& c) {
    // Callers run OnDestroy first, so routines which that hook started for the component are
    // stopped here as well.
    mEngine.GetRoutines().StopOwnedBy(c);
    if (auto* camera = dynamic_cast<Camera*>(&c)) {
        std::erase(mCameras, camera);
    } else if (auto* root = dynamic_cast<UIRoot*>(&c)) {
        std::erase(mInterfaceRoots, root);
    }
    // Checking the slot against the pointer makes a repeated call harmless: the live count drops
    // once per component.
    if (c.mSlot < mComponents.size() && mComponents[c.mSlot] == &c) {
        mComponents[c.mSlot] = nullptr;
        mCompactNeeded = true;
        --mLiveComponents;
    }
}

void ObjectRegistry::DestroyImmediate(Component* component) {
    if (!component || !component->IsAlive()) {
        return;
    }
    // Dead before its hook, so that the hook destroying it again does nothing.
    component->mAlive = false;
    NoteTreeChange();
    if (component->mAwoken) {
        HookGuard::Run(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
    Unregister(*component);
    GameObject& owner = *component->mOwner;
    auto& v = owner.mComponents;
    // Searched after the hook, which may itself have added or removed components of the owner and
    // so invalidated an earlier iterator.
    auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == component; });
    if (it != v.end()) {
        mGraveComponents.push_back(*it);
        v.erase(it);
    }
}

// Collects an object's own components before those of its children, depth first, which becomes the
// order of the OnDestroy calls. Components already dead are left out, as their destruction has
// begun elsewhere.
void ObjectRegistry::MarkDead(GameObject& object, std::vector<std::shared_ptr<Component>>& dying) {
    object.mAlive = false;
    for (auto& c : object.mComponents) {
        if (c->mAlive) {
            c->mAlive = false;
            dying.push_back(c);
        }
    }
    for (auto& ch : object.mChildren) {
        if (ch->mAlive) {
            MarkDead(*ch, dying);
        }
    }
}

void ObjectRegistry::Kill(GameObject& object) {
    if (!object.mAlive) {
        return;
    }
    // The whole tree is dead before the first hook runs: hooks may destroy anything in it again,
    // or try to attach to it, and find it dead.
    std::vector<std::shared_ptr<Component>> dying;
    MarkDead(object, dying);
    NoteTreeChange();
    for (auto& c : dying) {
        if (c->mAwoken) {
            HookGuard::Run(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
        Unregister(*c);
    }
}

void ObjectRegistry::DestroyImmediate(GameObject* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    // The object leaves its parent's list or the roots before any hook runs, so hooks walking the
    // tree no longer meet it. The grave list then owns it, keeping the raw pointer valid through
    // Kill and until release.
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
    if (keep) {
        mGraveObjects.push_back(keep);
    }
    Kill(*object);
}

void ObjectRegistry::DestroySceneObjects() {
    auto roots = mRoots;
    for (auto& r : roots) {
        // Life is tested again because a hook of an earlier root may have destroyed this one.
        // Persistence is read from roots alone, so children share their root's fate.
        if (r->IsAlive() && !r->mPersistent) {
            DestroyImmediate(r.get());
        }
    }
}

// ---- look-ups

GameObject* ObjectRegistry::FindInTree(GameObject& o, std::string_view name) {
    // Stopping at an inactive object skips its whole subtree. Starting from a root, this makes any
    // match active in the hierarchy without a climb through its parents.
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

GameObject* ObjectRegistry::FindObject(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (auto& r : mRoots) {
            if (r->mAlive && r->mActiveSelf && r->mName == rootName) {
                // For "A/B/C" this asks each active root named A for "B/C". A root without a match
                // does not end the search, since several roots may share a name.
                GameObject* f = r->FindChild(nameOrPath.substr(slash + 1));
                // FindChild also finds inactive children, which this look-up must not return.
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

GameObject* ObjectRegistry::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> ObjectRegistry::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    // The lambda receives itself as an argument in order to recurse. Parents are listed before
    // their children, so FindWithTag gets the first match in tree order.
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

} // namespace platform
