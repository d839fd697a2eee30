/*
 * Answers the fixed time when one is set, else the system's local time.
 */
#include "platform/services/Clock.h"

#include <ctime>

namespace platform {

DateTime Clock::Now() const {
    if (mFixed) {
        return *mFixed;
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, so 124 and 0 give January 2024.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void Clock::Advance(int64_t seconds) {
    // Leaves the clock fixed even if it was following the system, so it then stands still until
    // UseSystemTime.
    mFixed = Now().AddSeconds(seconds);
}

} // namespace platform
