/*
 * Maps type names to maker functions and runs the matching maker anew on each Create.
 */
#include "platform/object/ComponentFactory.h"

#include "platform/object/Component.h"

namespace platform {

void ComponentFactory::Add(std::string name, Maker maker) {
    mMakers[std::move(name)] = std::move(maker);
}

bool ComponentFactory::Has(std::string_view name) const {
    return mMakers.find(name) != mMakers.end();
}

std::shared_ptr<Component> ComponentFactory::Create(std::string_view name) const {
    // The map's std::less<> compares the view with the stored names directly, without building a
    // string.
    auto it = mMakers.find(name);
    if (it == mMakers.end()) {
        return nullptr;
    }
    return it->second();
}

// The names come out sorted, as the map keeps them.
std::vector<std::string> ComponentFactory::Names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : mMakers) {
        out.push_back(k);
    }
    return out;
}

} // namespace platform
