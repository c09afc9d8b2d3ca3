/*
 * Wraps POSIX and stdio file calls in virtual methods, so that `setDisk` can swap in a subclass
 * for the callers of `disk()`. Failures come back as return values. A lasting save runs `create`,
 * `fill`, `rename` and then `syncFolder`, since `fill` syncs the file's contents but not its
 * folder entry.
 */
#include "platform/base/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace platform {
namespace {

// Not owned: it must outlive its use or be reset with `setDisk(nullptr)`.
Disk* g_replacement = nullptr;

} // namespace

Disk::Presence Disk::find(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return S_ISREG(status.st_mode) ? Presence::Present : Presence::Absent;
    // ENOTDIR means that a parent in the path is no folder, so nothing can be there. Other errors,
    // such as EACCES, leave the question open.
    return errno == ENOENT || errno == ENOTDIR ? Presence::Absent : Presence::Unknown;
}

std::optional<std::string> Disk::read(const std::string& path, bool& absent)
{
    absent = false;
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        absent = errno == ENOENT || errno == ENOTDIR;
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    ssize_t count = 0;
    // A read interrupted by a signal is tried again. Any other error drops the bytes gathered so
    // far.
    while ((count = ::read(descriptor, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0)
            bytes.append(buffer, static_cast<std::size_t>(count));
    }
    close(descriptor);
    if (count < 0)
        return std::nullopt;
    return bytes;
}

Disk::File Disk::create(const std::string& path)
{
    return File(std::fopen(path.c_str(), "wb"));
}

// `file` must not be null, so check what `create` returned first.
bool Disk::fill(File file, std::string_view bytes)
{
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // The flush must come first, because fsync does not see stdio's own buffer.
    const bool synced = written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    // fclose stands first so that it runs even after a failed write; `release` keeps the deleter
    // from closing again.
    return std::fclose(file.release()) == 0 && synced;
}

bool Disk::rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Disk::remove(const std::string& path)
{
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool Disk::syncFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // Some file systems cannot sync a folder at all. Saving must still work on them.
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    close(descriptor);
    return synced;
}

bool Disk::makeFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) == 0)
        return true;
    struct stat status {};
    // errno is tested before stat can overwrite it.
    return errno == EEXIST && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::vector<std::string>> Disk::list(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    if (error)
        return std::nullopt;
    std::ranges::sort(names);
    return names;
}

Disk& disk()
{
    static Disk real;
    return g_replacement ? *g_replacement : real;
}

void setDisk(Disk* replacement)
{
    g_replacement = replacement;
}

} // namespace platform
