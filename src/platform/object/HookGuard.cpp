/*
 * Supplies the text behind HookGuard's error lines: a readable type name for the failing
 * component, joined with the hook, the owner and the reason.
 */
#include "platform/object/HookGuard.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace platform {

std::string HookGuard::TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates this buffer with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // A name that cannot be demangled is logged as it is.
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

void HookGuard::LogException(const Component& handler, const char* hook, const char* what) {
    const GameObject* owner = handler.mOwner;
    Log::Error(std::string("Exception in ") + hook + " of " + TypeName(handler) + " on " +
               (owner ? owner->GetName() : std::string("?")) + ": " + what);
}

} // namespace platform
