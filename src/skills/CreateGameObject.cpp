/*
 * Passes a resource path to the engine's template builder; callers must handle a null result.
 */
#include "skills/CreateGameObject.h"

#include "platform/Engine.h"

platform::GameObject* CreateGameObject::CreateGameObjectMethod(platform::Engine& engine,
                                                               std::string_view path) {
    return engine.Instantiate(path);
}
