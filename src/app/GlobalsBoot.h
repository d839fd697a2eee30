#pragma once

#include <optional>

namespace platform {
class Engine;
}

// Fills the registry Globals at boot. It names every manager type, so it lives in the
// composition root; the registry itself only forward-declares them. Starter calls it.
class GlobalsBoot {
public:
    // Finds "GlobalScripts" and stores each manager component in its registry field, logging
    // "global script does not have " + field for each one missing; then Initialize().
    static void Awake(platform::Engine& engine);
    // Starts the change to the login scene and sets GAME_STATE_LOGIN; with a start stage, the
    // change goes to the battle of that stage instead (with the saved line-up and levels).
    static void Initialize();

    // The stage to start straight into (--stage), or none for the ordinary start. Set before the
    // first scene loads.
    static void SetStartStage(std::optional<int> stage) { sStartStage = stage; }

private:
    static inline std::optional<int> sStartStage;
};
