/*
 * Sends each log line to one shared console logger and to the open captures whose minimum level it
 * reaches. Info, Warning and Error all pass through Log::Write, which works on the single
 * LogState. A LogCapture adds its own address to that state when built and removes it when
 * destroyed.
 */
#include "platform/log/Log.h"

#include <algorithm>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {

// The process log: its console logger and the open captures. This is the one piece of
// process-wide state of the engine layer, as a log is by nature.
struct LogState {
    std::shared_ptr<spdlog::logger> console;
    bool consoleEnabled = true;
    std::vector<LogCapture*> captures;

    LogState() {
        // spdlog registers the logger under this name and throws if the name is taken, so this
        // constructor may run only once per process.
        console = spdlog::stderr_color_mt("castle-defence");
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        console->set_level(spdlog::level::info);
    }
};

LogState& State() {
    // Built on first use, so even a static initialiser can log. A capture's constructor calls this
    // too, so the state outlives a static capture.
    static LogState state;
    return state;
}

} // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.consoleEnabled) {
        switch (level) {
        case LogLevel::Info:
            // The text is passed as an argument, not as the format, so braces in it are printed as
            // they are.
            s.console->info("{}", text);
            break;
        case LogLevel::Warning:
            s.console->warn("{}", text);
            break;
        case LogLevel::Error:
            s.console->error("{}", text);
            break;
        }
    }
    for (LogCapture* c : s.captures) {
        // Relies on LogLevel being declared from mildest to gravest: a Warning minimum keeps
        // warnings and errors.
        if (level >= c->mMinimum) {
            c->mLines.push_back({level, std::string(text)});
        }
    }
}

void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

LogCapture::LogCapture(LogLevel minimum) : mMinimum(minimum) {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& v = State().captures;
    // Removes by address, so captures may end in any order and Write never follows a pointer to a
    // dead one.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool LogCapture::Has(LogLevel level, std::string_view text) const {
    return std::any_of(mLines.begin(), mLines.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(mLines.begin(), mLines.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(std::count_if(mLines.begin(), mLines.end(),
                                             [&](const LogLine& l) { return l.level == level; }));
}

} // namespace platform
