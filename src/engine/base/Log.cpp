/*
 * Sends each line to the log file, if one is open, and also to the newest listener. With no
 * listener, warnings and errors go to standard error and info lines go nowhere else.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 1;

std::unique_ptr<spdlog::logger> fileLog;
// Holds addresses of the listeners' own members, so a listener must stay where it was built; the
// last entry is the newest.
std::vector<const LogListener::Callback*> listeners;

spdlog::level::level_enum Severity(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        default: return spdlog::level::info;
    }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (fileLog) {
        fileLog->log(Severity(level), line);
    }
    if (!listeners.empty()) {
        (*listeners.back())(level, line);
    } else if (level != LogLevel::Info) {
        std::fputs(fmt::format("{}: {}\n", level == LogLevel::Error ? "error" : "warning", line).c_str(),
                   stderr);
    }
}

void OpenLogFile(const std::filesystem::path& file) {
    try {
        fileLog = std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                                                           file.string(), kMaxFileBytes, kOlderFiles));
        // Warnings and errors are flushed at once; info lines may wait in the buffer.
        fileLog->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& failure) {
        // The exception comes before the assignment, so fileLog is unchanged and this line still
        // reaches the other outputs.
        LogWarning("playing without a log file: {}", failure.what());
    }
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
    listeners.push_back(&_callback);
}

LogListener::~LogListener() {
    std::erase(listeners, &_callback);
}

}  // namespace engine
