#pragma once

namespace platform {
class Engine;
class ScenarioRunner;
} // namespace platform

// What the scenario state lines show of the interface frame:
//   "panels":  every registered panel by name, "shown" or "hidden";
//   "curtain": the loading curtain's state (-1 idle, 0 closing, 1 opening), whether it covers
//              the screen, its queued state and the two halves' offsets; null before it exists;
//   "camera":  the main camera's x, y and orthographic size; null without one;
//   "sounds":  the one-shot sounds counted as playing; null without the audio manager.
void AddFrameReporters(platform::ScenarioRunner& runner, platform::Engine& engine);
