#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/object/Weak.h"

namespace platform {

class BoxCollider;
class Engine;
class GameObject;
class Routine;
class RoutineHandle;
class Settings;
class Transform;

// The base of every behaviour on a scene object. The engine drives the hooks: Awake when the
// component is added (or its object is built from a template, or first becomes active), Start
// once before its first Update, then Update every frame and FixedUpdate every fixed step. A
// subclass overrides only the hooks it needs; it never has to call the base version.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Lifecycle hooks, called by the engine. An exception that escapes one is logged as an error
    // and the frame goes on with the next component.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerStay(BoxCollider& /*other*/) {}
    virtual void OnTriggerExit(BoxCollider& /*other*/) {}
    virtual void OnApplicationQuit() {}
    // Once, if it had Awake. By then the component and everything destroyed with it already
    // read dead (IsAlive false, look-ups skip them), so destroying them again does nothing.
    virtual void OnDestroy() {}

    // Settings from a template or scene element (its attributes), applied before Awake.
    virtual void Configure(const Settings& /*settings*/) {}

    // Engine facilities (animators, tweens, layout) advance here after the routines; game
    // components leave it alone.
    virtual void Animate() {}

    GameObject& GetGameObject() const { return *mOwner; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;
    uint64_t GetInstanceId() const { return mInstanceId; }

    // False once the component is destroyed (its memory may outlive that until the frame ends).
    bool IsAlive() const { return mAlive; }
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    // Enabled, alive, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // A handle that reports when this component is gone.
    template <class T = Component> Weak<T> GetWeak() {
        return Weak<T>(std::shared_ptr<T>(shared_from_this(), static_cast<T*>(this)));
    }

    // The contact hooks this component's class overrides, read from its type when it is made
    // by AddComponent or a factory registration: the contact pass calls only those. One made
    // some other way counts as overriding all three.
    enum ContactHook : uint8_t { EnterHook = 1, StayHook = 2, ExitHook = 4, AllContactHooks = 7 };
    uint8_t GetContactHooks() const { return mContactHooks; }
    template <class T> static constexpr uint8_t ContactHooksOf();
    // Makes a T that knows its contact hooks.
    template <class T, class... Args> static std::shared_ptr<T> Make(Args&&... args);

    // Routines owned by this component; they die with it. Stopping is safe from inside a
    // routine: one on the stack runs on to its next wait and is freed there.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Shorthands for the owner's components.
    template <class T> T* GetComponent() const;

private:
    friend class GameObject;
    friend class HookGuard;
    friend class ObjectRegistry;

    GameObject* mOwner = nullptr;
    uint64_t mInstanceId = 0;
    size_t mSlot = 0; // position in the engine's creation-order list
    bool mAlive = true;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mDestroyPending = false;
    uint8_t mContactHooks = AllContactHooks;
};

// A hook counts as overridden unless naming it through T finds Component's own (a private or
// ambiguous override cannot be named: it counts too).
template <class T> constexpr uint8_t Component::ContactHooksOf() {
    using Hook = void (Component::*)(BoxCollider&);
    uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), Hook>; }) {
        hooks |= EnterHook;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay), Hook>; }) {
        hooks |= StayHook;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit), Hook>; }) {
        hooks |= ExitHook;
    }
    return hooks;
}

template <class T, class... Args> std::shared_ptr<T> Component::Make(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    c->Component::mContactHooks = ContactHooksOf<T>();
    return c;
}

} // namespace platform

// Component's templates need the complete GameObject.
#include "platform/object/GameObject.h"
