#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends every line of at least `threshold` to `sink`. Without a sink the log is silent.
void setLogSink(LogSink sink, LogLevel threshold = LogLevel::Info);

namespace detail {
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args);
}

/// Routine traces, kept only in a verbose run.
template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args)
{
    detail::writeLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    detail::writeLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

/// Something outside the game went wrong (a save file, the server, a device), and the game goes on.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    detail::writeLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

/// A fault of the code or the content, such as a missing picture or widget. Play tests fail on these.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    detail::writeLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

} // namespace platform
