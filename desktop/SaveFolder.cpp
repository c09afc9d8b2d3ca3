/*
 * Holds the save folder through a lock on one file in it, and keeps a random id in another.
 */
#include "desktop/SaveFolder.h"

#include "platform/base/Log.h"

#include <sys/file.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace desktop {
namespace {

constexpr std::size_t kDeviceIdDigits = 32;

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
    // The "e" closes the file in programs started from here, where an inherited descriptor would
    // keep the lock after the game ends. A folder that could not be made shows up here too, as a
    // failed open.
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
    // A missing or cut-off file gives another length, and a new id is made.
    if (id.size() == kDeviceIdDigits)
        return id;

    std::random_device random;
    // Four numbers of 32 bits, at eight digits each, make up the length checked above.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    // `std::endl` flushes, so that a failed write shows in the test. The id is returned even then,
    // but a later call may make another.
    if (!(std::ofstream(path) << id << std::endl))
        platform::logWarning("cannot write {}", path);
    return id;
}

} // namespace desktop
