#pragma once

#include <string_view>

namespace platform {
class Engine;
class GameObject;
} // namespace platform

// Builds any object template by resource path ("Skill/" + a name): the effects of the battle
// panel, skills, units and the registry, falling stones, floating texts.
class CreateGameObject {
public:
    // None when the path names no object template (logged by the template builder).
    static platform::GameObject* CreateGameObjectMethod(platform::Engine& engine,
                                                        std::string_view path);
};
