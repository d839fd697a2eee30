#pragma once

#include <vector>

#include "platform/script/ScenarioScript.h"

namespace platform {
class ScenarioRunner;
} // namespace platform

// The scenario steps the game adds to the script language:
//   autoplay on|off   the battle bot of --autoplay: every frame the battle panel presses the first
//                     ready slot whose unit the money covers, as a tap would, and nothing else.
class GameScenarioSteps {
public:
    // What the script reader accepts, given before the script is read.
    static std::vector<platform::ScenarioGameStep> Steps();
    // What each step does, given to the runner.
    static void AddHandlers(platform::ScenarioRunner& runner);
};
