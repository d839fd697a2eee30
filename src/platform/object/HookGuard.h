#pragma once

#include <exception>
#include <string>

namespace platform {

class Component;

// Runs an engine hook or a callback so that an exception escaping it is logged as an error,
// "Exception in <hook> of <type> on <object>: <what>", naming the component that handles it,
// and the caller goes on with the next one. It also knows which component's hook is running,
// so that a callback can remember who set it.
class HookGuard {
public:
    // False when the call threw.
    template <class F> static bool Run(Component& handler, const char* hook, F&& f);

    // The component whose hook or callback is running on this thread; none between hooks.
    static Component* Running() { return tRunning; }

    static void LogException(const Component& handler, const char* hook, const char* what);
    // The component's C++ type, demangled ("platform::UIButton"), for log lines.
    static std::string TypeName(const Component& component);

private:
    static inline thread_local Component* tRunning = nullptr;
};

template <class F> bool HookGuard::Run(Component& handler, const char* hook, F&& f) {
    struct Restore {
        Component* previous;
        ~Restore() { tRunning = previous; }
    } restore{tRunning};
    tRunning = &handler;
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogException(handler, hook, e.what());
    } catch (...) {
        LogException(handler, hook, "unknown exception");
    }
    return false;
}

} // namespace platform
