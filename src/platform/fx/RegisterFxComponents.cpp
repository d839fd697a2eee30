/*
 * Ties component classes to the names the factory knows them by; SceneTween is left out because it
 * is an abstract base.
 */
#include "platform/fx/RegisterFxComponents.h"

#include "platform/fx/Light.h"
#include "platform/fx/MoveTo.h"
#include "platform/fx/ShakePosition.h"
#include "platform/fx/TextMesh.h"
#include "platform/object/ComponentFactory.h"

namespace platform {

void RegisterFxComponents(ComponentFactory& factory) {
    factory.Register<ShakePosition>("ShakePosition");
    factory.Register<MoveTo>("MoveTo");
    factory.Register<TextMesh>("TextMesh");
    factory.Register<Light>("Light");
}

} // namespace platform
