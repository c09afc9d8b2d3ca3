#include "desktop/SaveFolder.h"

#include "platform/base/Log.h"

#include <sys/file.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

namespace desktop {
namespace {

using platform::LogLevel;

constexpr std::size_t kDeviceIdDigits = 32;

std::string formatLogLine(LogLevel level, std::string_view text)
{
    constexpr std::array kLevelNames{"debug", "info", "warning", "error"};
    const std::time_t now = std::time(nullptr);
    std::tm time{};
    localtime_r(&now, &time);
    return fmt::format("{:02}:{:02}:{:02} {}: {}\n", time.tm_hour, time.tm_min, time.tm_sec,
                       kLevelNames[static_cast<std::size_t>(level)], text);
}

} // namespace

std::optional<SaveFolder> SaveFolder::claim(const std::string& path, std::string& error)
{
    if (path.empty()) {
        error = "no folder for the saves: set HOME, or give --save-dir";
        return std::nullopt;
    }
    std::error_code code;
    std::filesystem::create_directories(path, code);
    SaveFolder folder;
    folder.m_path = path;
    folder.m_lock.reset(std::fopen((path + "/lock").c_str(), "we"));
    if (!folder.m_lock) {
        error = fmt::format("cannot write to the save folder {}: {}", path, std::strerror(errno));
        return std::nullopt;
    }
    // A file system that knows no locks is no reason not to play.
    if (flock(fileno(folder.m_lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error = fmt::format("another copy of the game is using the save folder {}", path);
        return std::nullopt;
    }
    return folder;
}

std::string SaveFolder::deviceId() const
{
    const std::string path = m_path + "/device-id";
    std::string id;
    std::ifstream(path) >> id;
    if (id.size() == kDeviceIdDigits)
        return id;

    std::random_device random;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    if (!(std::ofstream(path) << id << std::endl))
        platform::logWarning("cannot write {}", path);
    return id;
}

LogFile::LogFile(const std::string& folder, bool verbose)
{
    const std::string path = folder + "/zorad.log";
    std::rename(path.c_str(), (path + ".old").c_str());
    m_file.reset(std::fopen(path.c_str(), "we"));

    const auto write = [file = m_file.get(), verbose](LogLevel level, std::string_view text) {
        const std::string line = formatLogLine(level, text);
        if (verbose)
            std::fputs(line.c_str(), stderr);
        if (file) {
            std::fputs(line.c_str(), file);
            std::fflush(file);
        }
    };
    platform::setLogSink(write, verbose ? LogLevel::Debug : LogLevel::Info);
}

LogFile::~LogFile()
{
    platform::setLogSink(nullptr);
}

} // namespace desktop
