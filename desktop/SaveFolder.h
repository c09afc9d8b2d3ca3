#pragma once

#include "platform/backend/Owned.h"

#include <cstdio>
#include <optional>
#include <string>

namespace desktop {

/// The player's folder, held against a second copy of the game. The system frees it even when the process is killed.
class SaveFolder {
public:
    /// Makes the folder if need be. On failure none, and `error` says why.
    static std::optional<SaveFolder> claim(const std::string& path, std::string& error);

    /// Random, made on the first call and kept in the folder.
    std::string deviceId() const;

private:
    std::string m_path;
    platform::Owned<std::FILE, std::fclose> m_lock;
};

} // namespace desktop
