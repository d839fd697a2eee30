#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads the cells of one table record in column order, converting each to its column's kind.
// A cell that does not convert throws ConfigLoadError naming the table, the record and the
// field. Integer cells take an optional sign and digits only; float cells use ".".
class ConfigRow {
public:
    // The record of `width` cells from `start`; `source` names the table in messages.
    ConfigRow(std::string_view source, const std::vector<std::string>& cells, size_t start,
              size_t width);

    // A decimal integer in -32768..32767 (kept in an int).
    int Int16(std::string_view field);
    // A decimal integer in the int range.
    int Int32(std::string_view field);
    // A finite decimal number, stored as a float.
    float Float(std::string_view field);
    // The cell as written, spaces included.
    const std::string& Text(std::string_view field);

    // The record's place in the table: 1 for the first record after the header.
    size_t RecordNumber() const { return mRecordNumber; }

    // The conversions alone, for cells read outside a record; none when the text does not
    // convert.
    static bool ParseInt(std::string_view text, long long min, long long max, long long& out);
    static bool ParseFloat(std::string_view text, float& out);

private:
    const std::string& Next();
    [[noreturn]] void Fail(std::string_view field, const std::string& cell,
                           std::string_view expected) const;

    std::string_view mSource;
    const std::vector<std::string>& mCells;
    size_t mStart;
    size_t mEnd;
    size_t mNext;
    size_t mRecordNumber;
};
