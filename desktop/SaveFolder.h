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

/// Sends the log to "zorad.log" in a folder while it lives. The run before stays in "zorad.log.old".
class LogFile {
public:
    /// A verbose log takes every line, and shows them on the terminal too.
    LogFile(const std::string& folder, bool verbose);
    ~LogFile();

private:
    platform::Owned<std::FILE, std::fclose> m_file;
};

} // namespace desktop
