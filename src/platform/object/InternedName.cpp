#include "platform/object/InternedName.h"

#include <functional>
#include <set>

namespace platform {

namespace {

// Nodes of a set never move, so the pointers handed out stay valid for the whole run.
std::set<std::string, std::less<>>& Names() {
    static std::set<std::string, std::less<>> names{std::string()};
    return names;
}

} // namespace

InternedName::InternedName() : mText(&*Names().begin()) {}

InternedName::InternedName(std::string_view text) {
    auto& names = Names();
    auto it = names.find(text);
    if (it == names.end()) {
        it = names.emplace(text).first;
    }
    mText = &*it;
}

} // namespace platform
