#pragma once

#include "platform/object/Component.h"

// The component of the message box layout; it has no behaviour of its own.
class UIPanelMessage : public platform::Component {};
