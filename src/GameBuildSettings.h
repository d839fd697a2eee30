#pragma once

#include <string_view>

// Values fixed when the game is built (CMake cache variables), not written in the source.
namespace GameBuildSettings {

// The 32-digit text whose characters 8..15 key the saved-value cipher.
std::string_view SaveCode();
// True in a debug build of the game: progress is not saved and some gates are lifted.
bool IsDebugBuild();

} // namespace GameBuildSettings
