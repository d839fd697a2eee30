#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tables/ConfigRow.h"

// A table whose text does not convert: a cell of the wrong kind. The message names the table,
// the record and the field.
class ConfigLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The base of every table. A table's text is cut into cells at line feeds, carriage returns and
// tabs (runs of them count as one, so no cell is empty); the first singleLine cells are the
// header, then every singleLine cells make one record in the table's column order.
class ConfigBase {
public:
    explicit ConfigBase(std::string tableName)
        : mTableName(tableName), mSource("Config/" + tableName) {}
    virtual ~ConfigBase() = default;
    ConfigBase(const ConfigBase&) = delete;
    ConfigBase& operator=(const ConfigBase&) = delete;

    // Parses the whole text into the table's records. Throws ConfigLoadError at the first cell
    // that does not convert; the records before it stay loaded.
    virtual bool Load(std::string_view allString) = 0;

    // The cells of a text, in order.
    std::vector<std::string> LoadFile(std::string_view allString) const;

    const std::string& GetTableName() const { return mTableName; }
    // Where the text came from, for messages ("Config/MonsterConfig" unless loaded elsewhere).
    const std::string& GetSource() const { return mSource; }
    void SetSource(std::string source) { mSource = std::move(source); }
    int GetSingleLine() const { return singleLine; }

    // An id list cell ("101|102|103"): the ids in order. Pieces are trimmed; a piece that is not
    // an int is logged and left out.
    static std::vector<int> ParseIdList(std::string_view text);

    static constexpr std::array<char, 3> specialCharacters = {'\n', '\r', '\t'};

protected:
    // Calls read(row) with a ConfigRow for every whole record after the header. A trailing run
    // of fewer than singleLine cells is logged and ignored.
    template <class Read> void ForEachRecord(const std::vector<std::string>& cells, Read read);

    // The table's duplicate-key message: "------" + word + " Error :" + key.
    static void LogDuplicate(std::string_view word, std::string_view key);

    int singleLine = -1;

private:
    void LogPartialRecord(size_t cellCount) const;

    std::string mTableName;
    std::string mSource;
};

template <class Read>
void ConfigBase::ForEachRecord(const std::vector<std::string>& cells, Read read) {
    const auto width = static_cast<size_t>(singleLine > 0 ? singleLine : 1);
    size_t start = width;
    for (; start + width <= cells.size(); start += width) {
        ConfigRow row(mSource, cells, start, width);
        read(row);
    }
    if (start < cells.size()) {
        LogPartialRecord(cells.size() - start);
    }
}
