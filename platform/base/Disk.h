#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Every operation that changes the player's files, and the listing that the changes rest on. Paths are full ones.
/// A test installs a subclass to fail or stop any single operation.
class Disk {
public:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, Close>;

    virtual ~Disk() = default;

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
    /// The names of a folder's entries, sorted; none when it cannot be read.
    virtual std::optional<std::vector<std::string>> list(const std::string& folder);
};

Disk& disk();
/// Null goes back to the real one.
void setDisk(Disk* replacement);

} // namespace platform
