/*
 * Cuts a table's text into cells, reads id lists and words the log messages the tables share. The
 * cells from LoadFile go to ForEachRecord, which groups them by singleLine. A table's Load must
 * therefore set that width first.
 */
#include "tables/ConfigBase.h"

#include <charconv>

#include "platform/log/Log.h"

std::vector<std::string> ConfigBase::LoadFile(std::string_view allString) const {
    std::vector<std::string> cells;
    size_t start = 0;
    auto isSeparator = [](char c) {
        for (char s : specialCharacters) {
            if (c == s) {
                return true;
            }
        }
        return false;
    };
    // Runs one step past the last character so that the final cell is cut without a closing
    // separator. For "a", two tabs and "b", the cuts come at 1 and 4; at 2 there is nothing
    // between the tabs to store.
    for (size_t i = 0; i <= allString.size(); ++i) {
        if (i == allString.size() || isSeparator(allString[i])) {
            if (i > start) {
                cells.emplace_back(allString.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return cells;
}

std::vector<int> ConfigBase::ParseIdList(std::string_view text) {
    std::vector<int> ids;
    size_t pos = 0;
    // The <= lets the piece after a final bar be seen: "7|" yields 7, then an empty piece that is
    // logged. An empty text is one empty piece too.
    while (pos <= text.size()) {
        size_t bar = text.find('|', pos);
        if (bar == std::string_view::npos) {
            bar = text.size();
        }
        std::string_view piece = text.substr(pos, bar - pos);
        while (!piece.empty() && piece.front() == ' ') {
            piece.remove_prefix(1);
        }
        while (!piece.empty() && piece.back() == ' ') {
            piece.remove_suffix(1);
        }
        int id = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The end check rejects "12a", which from_chars alone would read as 12.
        if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) {
            platform::Log::Error("id list \"" + std::string(text) + "\": \"" + std::string(piece) +
                                 "\" is not an id");
        } else {
            ids.push_back(id);
        }
        pos = bar + 1;
    }
    return ids;
}

void ConfigBase::LogDuplicate(std::string_view word, std::string_view key) {
    platform::Log::Error("------" + std::string(word) + " Error :" + std::string(key));
}

void ConfigBase::LogPartialRecord(size_t cellCount) const {
    platform::Log::Error(mSource + ": the last " + std::to_string(cellCount) +
                         " cells do not make a whole record of " + std::to_string(singleLine) +
                         " cells and are ignored");
}
