/*
 * Converts between calendar fields and a plain count of seconds from 1970-01-01, without time
 * zones or daylight saving. Arithmetic and differences go through that count: ToSeconds builds it
 * from the day number and the time of day, and FromSeconds splits it again. Parse uses the same
 * round trip to refuse dates that don't exist.
 */
#include "platform/services/DateTime.h"

#include <charconv>
#include <cstdio>

namespace platform {

namespace {

// Howard Hinnant's civil-date algorithms.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is taken to start in March, which puts the leap day last. 1970-01-01 becomes year
    // 1969, era 4, year 369 of the era and day 306, so 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year. Day 0 has doe
    // 135080: (135080 - 92 + 3 - 0) / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Rounds down where C++ division rounds toward zero. Second -1 must fall on day -1, leaving 86399
// seconds, which is 23:59:59 on 1969-12-31; day 0 would leave a negative time.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

int64_t DateTime::DayNumber() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

int64_t DateTime::ToSeconds() const {
    return DayNumber() * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t s) {
    DateTime t;
    int64_t days = FloorDiv(s, 86400);
    int64_t rest = s - days * 86400;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int64_t DateTime::MinutesSince(const DateTime& other) const {
    return (ToSeconds() - other.ToSeconds()) / 60;
}

// Counts full spans of 24 hours, not midnights: from 23:00 to 01:00 the next day is 0. Compare
// DayNumber values to count dates.
int64_t DateTime::DaysSince(const DateTime& other) const {
    return (ToSeconds() - other.ToSeconds()) / 86400;
}

std::string DateTime::ToText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss, exactly 19 characters.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    auto num = [&](size_t at, size_t len, int& out) {
        // from_chars alone would take a minus sign or stop early at a letter, so each character
        // must be a digit.
        for (size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
        }
        auto r = std::from_chars(text.data() + at, text.data() + at + len, out);
        return r.ec == std::errc();
    };
    DateTime t;
    if (!num(0, 4, t.year) || !num(5, 2, t.month) || !num(8, 2, t.day) || !num(11, 2, t.hour) ||
        !num(14, 2, t.minute) || !num(17, 2, t.second)) {
        return std::nullopt;
    }
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    // The day has no upper limit above; a day past the month's end rolls over instead. 31 April
    // comes back as 1 May and so differs.
    DateTime round = FromSeconds(t.ToSeconds());
    if (round.day != t.day || round.month != t.month) {
        return std::nullopt; // 31 April and the like
    }
    return t;
}

} // namespace platform
