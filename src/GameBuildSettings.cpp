/*
 * Passes on the values of the build macros CD_SAVE_CODE and CD_DEBUG_BUILD.
 */
#include "GameBuildSettings.h"

namespace GameBuildSettings {

std::string_view SaveCode() {
    return CD_SAVE_CODE;
}
bool IsDebugBuild() {
    return CD_DEBUG_BUILD != 0;
}

} // namespace GameBuildSettings
