#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"

namespace platform {

// Creates components by type name: template elements, unit kinds named by the tables and panel
// classes all go through it. Each engine owns one; the engine's own types are registered when the
// engine is made, the game adds its own at start.
class ComponentFactory {
public:
    using Maker = std::function<std::shared_ptr<Component>()>;

    template <class T> void Register(std::string name) {
        Add(std::move(name), [] { return Component::Make<T>(); });
    }
    // A later registration of the same name replaces the earlier one.
    void Add(std::string name, Maker maker);
    bool Has(std::string_view name) const;
    // None for an unknown name.
    std::shared_ptr<Component> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Maker, std::less<>> mMakers;
};

} // namespace platform
