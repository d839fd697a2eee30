#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local calendar date and time to the second, as the player's clock shows it. Its text form
// "yyyy-MM-dd HH:mm:ss" is the one written to saves and read back.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Seconds since 1970-01-01 00:00:00 of the same (local) calendar; differences are exact.
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t seconds);
    // Days since 1970-01-01 of the date part.
    int64_t DayNumber() const;
    DateTime Date() const { return {year, month, day, 0, 0, 0}; }
    DateTime AddSeconds(int64_t s) const { return FromSeconds(ToSeconds() + s); }
    DateTime AddDays(int64_t d) const { return AddSeconds(d * 86400); }
    // Whole minutes / days from other to this (truncated toward zero).
    int64_t MinutesSince(const DateTime& other) const;
    int64_t DaysSince(const DateTime& other) const;

    std::string ToText() const;
    // Reads the text form; none for anything else (or an impossible date).
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

} // namespace platform
