#pragma once

#include "platform/backend/Owned.h"

#include <cstdio>
#include <string>

namespace desktop {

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
