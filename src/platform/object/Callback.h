#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/object/Component.h"
#include "platform/object/HookGuard.h"
#include "platform/object/Weak.h"

namespace platform {

template <class Signature> class Callback;

// A callback that engine components call on the game's behalf (click events, animation
// events). It remembers the component whose hook was running when it was set (a panel binding
// its buttons in Awake), so that an exception it throws is reported against that component and
// its object; set outside any hook, or once that component is gone, the caller is named.
// Invoke runs it guarded: the exception is logged and the caller goes on.
template <class R, class... Args> class Callback<R(Args...)> {
public:
    Callback() = default;
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Callback> &&
                 std::constructible_from<std::function<R(Args...)>, F>)
    Callback(F&& f) : mFunction(std::forward<F>(f)) {
        if (mFunction) {
            if (Component* running = HookGuard::Running()) {
                mOwner = running->GetWeak();
            }
        }
    }

    explicit operator bool() const { return static_cast<bool>(mFunction); }
    // The component that set it, while it lives.
    Component* Owner() const { return mOwner.Get(); }

    // Calls it, blaming `caller` under `name` when it throws and no owner is known. False when
    // it threw.
    template <class... A> bool Invoke(Component& caller, const char* name, A&&... args) const {
        if (!mFunction) {
            return true;
        }
        Component* owner = mOwner.Get();
        return HookGuard::Run(owner ? *owner : caller, name,
                              [&] { mFunction(std::forward<A>(args)...); });
    }

private:
    std::function<R(Args...)> mFunction;
    Weak<Component> mOwner;
};

} // namespace platform
