#pragma once

#include "platform/backend/TemporaryFolder.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

namespace support {

inline std::string readText(const std::string& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// Waits for something outside this process, long enough for a very busy machine.
inline bool eventually(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

/// A program, started by a shell command line, that ends with this object at the latest.
class Process {
public:
    explicit Process(const std::string& commandLine, const std::string& input = {})
    {
        std::ofstream(m_folder.path() + "/in") << input;
        const std::string script = "cd " + m_folder.path() + " && exec " + commandLine + " <in >out 2>err";
        m_id = fork();
        if (m_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
    }
    ~Process()
    {
        if (m_id > 0 && !hasEnded() && stop() == kNeverEnded) {
            kill(m_id, SIGKILL);
            waitpid(m_id, nullptr, 0);
        }
    }

    /// The exit code; negative for an end by a signal, or none at all.
    int wait()
    {
        return eventually([this] { return hasEnded(); }) ? *m_exitCode : kNeverEnded;
    }
    /// Asks it to end, and waits.
    int stop()
    {
        if (m_id > 0 && !hasEnded())
            kill(m_id, SIGTERM);
        return wait();
    }

    /// Ends it at once, as a power cut or the system would, and waits.
    int killNow()
    {
        if (m_id > 0 && !hasEnded())
            kill(m_id, SIGKILL);
        return wait();
    }

    /// Its working folder.
    const std::string& folder() const { return m_folder.path(); }
    std::string output() const { return readText(folder() + "/out"); }
    std::string errors() const { return readText(folder() + "/err"); }

private:
    static constexpr int kNeverEnded = -1000;

    bool hasEnded()
    {
        if (int status = 0; !m_exitCode && waitpid(m_id, &status, WNOHANG) == m_id)
            m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return m_exitCode.has_value();
    }

    platform::TemporaryFolder m_folder;
    pid_t m_id = 0;
    std::optional<int> m_exitCode;
};

} // namespace support
