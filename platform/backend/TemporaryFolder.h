#pragma once

#include <string>

namespace platform {

/// A new, empty folder that is removed with all its contents when this object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// With no slash at the end; empty when no folder could be made.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace platform
