#pragma once

#include <optional>

#include "platform/services/DateTime.h"

namespace platform {

// The local date and time. Tests set it and move it on; otherwise it reads the system clock.
class Clock {
public:
    DateTime Now() const;
    void Set(const DateTime& now) { mFixed = now; }
    void Advance(int64_t seconds);
    void UseSystemTime() { mFixed.reset(); }

private:
    std::optional<DateTime> mFixed;
};

} // namespace platform
