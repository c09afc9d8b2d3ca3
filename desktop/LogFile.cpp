/*
 * Sends the program's log lines to a file in the save folder, and to stderr when verbose, for as
 * long as the object lives.
 */
#include "desktop/LogFile.h"

#include "platform/base/Log.h"

#include <array>
#include <ctime>

namespace desktop {
namespace {

using platform::LogLevel;

std::string formatLogLine(LogLevel level, std::string_view text)
{
    // Indexed by the level's value, so the order must match LogLevel.
    constexpr std::array kLevelNames{"debug", "info", "warning", "error"};
    const std::time_t now = std::time(nullptr);
    std::tm time{};
    localtime_r(&now, &time);
    return fmt::format("{:02}:{:02}:{:02} {}: {}\n", time.tm_hour, time.tm_min, time.tm_sec,
                       kLevelNames[static_cast<std::size_t>(level)], text);
}

} // namespace

LogFile::LogFile(const std::string& folder, bool verbose)
{
    const std::string path = folder + "/zorad.log";
    // Must come before the open, which empties the file. One older log is kept.
    std::rename(path.c_str(), (path + ".old").c_str());
    m_file.reset(std::fopen(path.c_str(), "we"));

    const auto write = [file = m_file.get(), verbose](LogLevel level, std::string_view text) {
        const std::string line = formatLogLine(level, text);
        if (verbose)
            std::fputs(line.c_str(), stderr);
        // Without a file, verbose output still works.
        if (file) {
            std::fputs(line.c_str(), file);
            // Flushed line by line, so that a crash loses none of them.
            std::fflush(file);
        }
    };
    platform::setLogSink(write, verbose ? LogLevel::Debug : LogLevel::Info);
}

LogFile::~LogFile()
{
    // The sink holds the bare file pointer, so it goes before m_file closes.
    platform::setLogSink(nullptr);
}

} // namespace desktop
