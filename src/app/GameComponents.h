#pragma once

namespace platform {
class ComponentFactory;
}

// Registers every game component type under its class name, so that scenes, templates and the
// tables can name them. Called once per engine, before the first scene loads.
void RegisterGameComponents(platform::ComponentFactory& factory);
