#pragma once

namespace platform {
class ComponentFactory;
}

// Registers the interface frame, scene flow, touch camera and audio components under their
// class names, for scenes and panel templates.
void RegisterFrameComponents(platform::ComponentFactory& factory);
