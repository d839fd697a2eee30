#include "platform/fx/RegisterFxComponents.h"

#include "platform/object/ComponentFactory.h"

namespace platform {

void RegisterFxComponents(ComponentFactory& /*factory*/) {}

} // namespace platform
