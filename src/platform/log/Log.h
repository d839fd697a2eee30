#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// One line of the log as a capture sink keeps it.
struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine log: information, warning and error lines with the game's exact texts. It wraps
// one spdlog logger for the process (the console by default). Tests attach a LogCapture to read
// what was written.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Silences the console (benchmarks, fuzzers); capture sinks still receive every line.
    static void SetConsoleEnabled(bool enabled);
};

// Collects every log line written while it exists, from the given level up (every line by
// default). Captures nest; each sees every line.
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Info);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return mLines; }
    // True when some line at the level equals the text exactly.
    bool Has(LogLevel level, std::string_view text) const;
    // True when some line of any level contains the fragment.
    bool Contains(std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear() { mLines.clear(); }

private:
    friend class Log;
    LogLevel mMinimum;
    std::vector<LogLine> mLines;
};

} // namespace platform
