/*
 * Keeps one sink and one threshold for the whole program, and formats a line only once both let it
 * through.
 */
#include "platform/base/Log.h"

namespace platform {
namespace {

LogSink g_sink;
LogLevel g_threshold = LogLevel::Info;

} // namespace

void setLogSink(LogSink sink, LogLevel threshold)
{
    g_sink = std::move(sink);
    g_threshold = threshold;
}

void detail::writeLog(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    if (g_sink && level >= g_threshold)
        g_sink(level, fmt::vformat(format, args));
}

} // namespace platform
