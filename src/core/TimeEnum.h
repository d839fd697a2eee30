#pragma once

#include <cstdint>

// Time-scale modes for Globals::ModifyTimeScale: Pause 0, Normal and Battle the global record's
// gameSpeed, Vip 2, Scene 1.
enum class TimeEnum : int32_t {
    Pause = 0,
    Normal = 1,
    Vip = 2,
    Battle = 3,
    Scene = 4,
};
