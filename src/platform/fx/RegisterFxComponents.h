#pragma once

namespace platform {

class ComponentFactory;

// Registers the world-effect types by name: scene-object tweens, text meshes, lights.
void RegisterFxComponents(ComponentFactory& factory);

} // namespace platform
