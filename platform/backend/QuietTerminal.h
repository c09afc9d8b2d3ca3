#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

/// Discards standard error while it lives. Sound and display libraries print their every failed probe there.
class QuietTerminal {
public:
    QuietTerminal() : m_saved(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal()
    {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved;
};

} // namespace platform
