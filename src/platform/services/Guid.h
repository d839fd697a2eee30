#pragma once

#include <string>

namespace platform {

// A new random (version 4) globally unique identifier in its standard text form,
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex.
std::string NewGuid();

} // namespace platform
