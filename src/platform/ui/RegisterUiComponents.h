#pragma once

namespace platform {

class ComponentFactory;

// Registers the interface widget types by name (called when an engine is made).
void RegisterUiComponents(ComponentFactory& factory);

} // namespace platform
