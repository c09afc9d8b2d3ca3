/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it again, with an
 * empty path standing for failure.
 */
#include "platform/backend/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

TemporaryFolder::TemporaryFolder()
{
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error) / "zorad-XXXXXX";
    // mkdtemp writes the real name over the X's in place.
    if (!error && mkdtemp(pattern.data()))
        m_path = std::move(pattern);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code error;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, error);
}

} // namespace platform
