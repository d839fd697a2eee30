// Saved date texts of arbitrary bytes: Parse answers none, or a real calendar time whose text
// form is exactly the text read and whose seconds convert back to the same time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/services/DateTime.h"

using platform::DateTime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<DateTime> t = DateTime::Parse(text);
    if (!t) {
        return 0;
    }
    if (t->ToText() != text || DateTime::FromSeconds(t->ToSeconds()) != *t ||
        t->Date().DaysSince(DateTime{}) != t->DayNumber() || t->AddDays(1).DaysSince(*t) != 1 ||
        t->AddSeconds(-61).MinutesSince(*t) != -1) {
        __builtin_trap();
    }
    return 0;
}
