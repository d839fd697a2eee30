#pragma once

#include <functional>

#include "platform/Engine.h"

// For the scenario tools that drive the real game frame by frame: runs frames until the condition
// holds, at most 600 of them (ten seconds of headless frames). Answers whether it held.
inline bool RunUntil(platform::Engine& engine, const std::function<bool()>& condition) {
    constexpr int FrameLimit = 600;
    for (int i = 0; i < FrameLimit; ++i) {
        if (condition()) {
            return true;
        }
        engine.RunFrame();
    }
    return condition();
}
