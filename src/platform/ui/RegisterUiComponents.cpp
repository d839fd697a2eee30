#include "platform/ui/RegisterUiComponents.h"

#include "platform/object/ComponentFactory.h"

namespace platform {

void RegisterUiComponents(ComponentFactory& /*factory*/) {}

} // namespace platform
