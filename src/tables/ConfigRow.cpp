/*
 * Converts one record's cells from text to ints, floats and strings, moving one cell forward per
 * read. Each typed reader takes its cell from Next, hands it to ParseInt or ParseFloat, and calls
 * Fail, which throws, when the text is refused. The field name serves only the message, so the
 * reads themselves must follow the column order. The row borrows the source name and the cells,
 * and both must outlive it.
 */
#include "tables/ConfigRow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/text/FloatChars.h"
#include "tables/ConfigBase.h"

namespace {

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

// The header occupies place 0, so start / width counts data records from 1: width 5 and start 10
// give record 2.
ConfigRow::ConfigRow(std::string_view source, const std::vector<std::string>& cells, size_t start,
                     size_t width)
    : mSource(source), mCells(cells), mStart(start), mEnd(std::min(start + width, cells.size())),
      mNext(start), mRecordNumber(width == 0 ? 0 : start / width) {}

bool ConfigRow::ParseInt(std::string_view text, long long min, long long max, long long& out) {
    text = TrimSpaces(text);
    // from_chars takes no leading plus, so it is removed here; the test after it keeps "+-5" from
    // passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    if (text.empty()) {
        return false;
    }
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing as long long lets 40000 be read whole and then refused by a 16-bit range. The
    // caller's out is written only on success.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

bool ConfigRow::ParseFloat(std::string_view text, float& out) {
    text = TrimSpaces(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    if (text.empty()) {
        return false;
    }
    // from_chars also reads "inf" and "nan"; a table cell is a plain decimal number.
    for (char c : text) {
        bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E';
        if (!allowed) {
            return false;
        }
    }
    float value = 0.0f;
    auto [end, ec] = platform::FloatFromChars(text.data(), text.data() + text.size(), value);
    // Refuses values out of range and leftover characters, such as the second point in "1.2.3",
    // and leaves out unchanged.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

int ConfigRow::Int16(std::string_view field) {
    const std::string& cell = Next();
    long long value = 0;
    if (!ParseInt(cell, -32768, 32767, value)) {
        Fail(field, cell, "an integer in -32768..32767");
    }
    return static_cast<int>(value);
}

int ConfigRow::Int32(std::string_view field) {
    const std::string& cell = Next();
    long long value = 0;
    if (!ParseInt(cell, INT32_MIN, INT32_MAX, value)) {
        Fail(field, cell, "a 32-bit integer");
    }
    return static_cast<int>(value);
}

float ConfigRow::Float(std::string_view field) {
    const std::string& cell = Next();
    float value = 0.0f;
    if (!ParseFloat(cell, value)) {
        Fail(field, cell, "a decimal number");
    }
    return value;
}

// The reference points into the caller's cells, so a table copies the text into its record to keep
// it after the load.
const std::string& ConfigRow::Text(std::string_view /*field*/) {
    return Next();
}

const std::string& ConfigRow::Next() {
    // The limit is the record's end, not the table's, so a Load that reads more columns than
    // singleLine throws instead of taking the next record's cells.
    if (mNext >= mEnd) {
        throw ConfigLoadError(std::string(mSource) + ", record " + std::to_string(mRecordNumber) +
                              ": read past the end of the record");
    }
    return mCells[mNext++];
}

// The key in the message is the record's first cell, whichever column failed.
void ConfigRow::Fail(std::string_view field, const std::string& cell,
                     std::string_view expected) const {
    std::string message = std::string(mSource) + ", record " + std::to_string(mRecordNumber) +
                          " (key \"" + mCells[mStart] + "\"), field " + std::string(field) +
                          ": \"" + cell + "\" is not " + std::string(expected);
    throw ConfigLoadError(message);
}
