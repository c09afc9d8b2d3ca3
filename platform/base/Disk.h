#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Every operation on the player's files: the changes, and the reads and listings that they rest on. Paths are full
/// ones. A test installs a subclass to fail or stop any single operation.
class Disk {
public:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, Close>;

    enum class Presence { Absent, Present, Unknown };

    virtual ~Disk() = default;

    /// Whether a file is there. Unknown when the folder cannot tell, which is not the same as absent.
    virtual Presence find(const std::string& path);
    /// The whole file. None when it cannot be read; `absent` then says whether it simply is not there.
    virtual std::optional<std::string> read(const std::string& path, bool& absent);

    /// Opens the file for writing and empties it. Null on failure.
    virtual File create(const std::string& path);
    /// Writes the bytes and closes the file. True only when they have reached the device.
    virtual bool fill(File file, std::string_view bytes);
    /// Replaces `to` in one step.
    virtual bool rename(const std::string& from, const std::string& to);
    /// True when the file is gone, or never was there.
    virtual bool remove(const std::string& path);
    /// Makes the creations, renamings and removals so far outlast a power cut.
    virtual bool syncFolder(const std::string& folder);
    /// True when the folder is there afterwards.
    virtual bool makeFolder(const std::string& path);
    /// The names of a folder's entries, sorted; none when it cannot be read.
    virtual std::optional<std::vector<std::string>> list(const std::string& folder);
};

Disk& disk();
/// Null goes back to the real one.
void setDisk(Disk* replacement);

} // namespace platform
