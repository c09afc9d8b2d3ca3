#include "server/Transport.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <deque>
#include <system_error>
#include <thread>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A worker with nothing to do for this long ends; the next connection starts one again in some 50 µs.
constexpr auto kWorkerRest = 30s;
constexpr std::size_t kReadChunk = 4096;

/// When the connection that this worker now serves was accepted.
thread_local Clock::time_point t_accepted;

/// Runs each job on a worker of its own while there are fewer than `most`; the others wait in turn. A job is a
/// connection, accepted when it is queued.
class Workers : public httplib::TaskQueue {
public:
    explicit Workers(std::size_t most) : m_most(most) {}
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() override { shutdown(); }

    void enqueue(std::function<void()> job) override
    {
        std::unique_lock lock(m_mutex);
        joinEnded();
        m_jobs.emplace_back(std::move(job), Clock::now());
        // An idle worker that has been woken but has not yet taken its job still counts as idle, so this errs
        // towards one worker more.
        if (m_idle < m_jobs.size() && m_threads.size() < m_most) {
            try {
                m_threads.emplace_back([this] { work(); });
                return;
            } catch (const std::system_error&) {
                // The system has no thread to spare: a worker that there is takes the job, or else this one does.
                if (m_threads.empty()) {
                    auto [waiting, queued] = std::move(m_jobs.back());
                    m_jobs.pop_back();
                    lock.unlock();
                    t_accepted = queued;
                    waiting();
                    return;
                }
            }
        }
        m_wake.notify_one();
    }

    /// Runs what is queued, then ends every worker.
    void shutdown() override
    {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(m_mutex);
            m_shuttingDown = true;
            threads.swap(m_threads);
            m_ended.clear();
        }
        m_wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait_for(lock, kWorkerRest, [this] { return m_shuttingDown || !m_jobs.empty(); });
            --m_idle;
            if (m_jobs.empty()) {
                if (!m_shuttingDown)
                    m_ended.push_back(std::this_thread::get_id());
                return;
            }
            auto [job, queued] = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            t_accepted = queued;
            job();
            job = nullptr;
            lock.lock();
        }
    }

    /// Joins the workers that ended after their rest. They need the lock no more, so joining under it is safe.
    void joinEnded()
    {
        for (const std::thread::id ended : m_ended) {
            const auto found = std::ranges::find(m_threads, ended, &std::thread::get_id);
            if (found != m_threads.end()) {
                found->join();
                m_threads.erase(found);
            }
        }
        m_ended.clear();
    }

    const std::size_t m_most;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<std::function<void()>, Clock::time_point>> m_jobs;
    std::vector<std::thread> m_threads;
    std::vector<std::thread::id> m_ended;
    std::size_t m_idle = 0;
    bool m_shuttingDown = false;
};

/// One client's connection, read and written within the deadlines of its exchange. The request's deadlines count
/// from its acceptance, so that a connection that has waited for a worker and sent nothing meanwhile goes at once;
/// the reply's counts from now.
class Connection : public httplib::Stream {
public:
    Connection(socket_t socket, int stopped, Clock::time_point accepted, const Patience& patience,
               std::size_t mostRequestBytes)
        : m_socket(socket), m_stopped(stopped), m_mostRequestBytes(mostRequestBytes),
          m_begin(accepted + patience.toBegin), m_sent(accepted + patience.toSend),
          m_finished(Clock::now() + patience.toFinish)
    {
    }

    /// Whether a request begins in time.
    bool begins() const { return wait(POLLIN, std::min(m_begin, m_sent)); }

    bool is_readable() const override { return m_next < m_filled || wait(POLLIN, m_sent); }
    bool is_writable() const override { return wait(POLLOUT, m_finished); }

    ssize_t read(char* bytes, size_t size) override
    {
        if (m_next == m_filled && !fill())
            return m_ended ? 0 : -1;
        const std::size_t count = std::min(size, m_filled - m_next);
        std::copy_n(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_next), count, bytes);
        m_next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        std::size_t sent = 0;
        while (sent < size) {
            if (!wait(POLLOUT, m_finished))
                return -1;
            const ssize_t count = send(m_socket, bytes + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count >= 0)
                sent += static_cast<std::size_t>(count);
            else if (errno != EAGAIN && errno != EINTR)
                return -1;
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    /// Receives what has come, once it has come in time. False at the end of the stream, at the deadline, once the
    /// request is too long or the server stops.
    bool fill()
    {
        for (;;) {
            if (m_received >= m_mostRequestBytes || !wait(POLLIN, m_sent))
                return false;
            const std::size_t room = std::min(m_buffer.size(), m_mostRequestBytes - m_received);
            const ssize_t count = recv(m_socket, m_buffer.data(), room, MSG_DONTWAIT);
            if (count > 0) {
                m_received += static_cast<std::size_t>(count);
                m_next = 0;
                m_filled = static_cast<std::size_t>(count);
                return true;
            }
            m_ended = count == 0;
            if (m_ended || (errno != EAGAIN && errno != EINTR))
                return false;
        }
    }

    /// Whether the socket is ready for `events` before `deadline`, or is at once after it, and the server has not
    /// stopped.
    bool wait(short events, Clock::time_point deadline) const
    {
        for (;;) {
            const auto left = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()),
                                         std::chrono::milliseconds(0), std::chrono::milliseconds(INT_MAX));
            std::array<pollfd, 2> sockets{{{m_socket, events, 0}, {m_stopped, POLLIN, 0}}};
            const int ready = poll(sockets.data(), sockets.size(), static_cast<int>(left.count()));
            if (ready < 0 && errno != EINTR)
                return false;
            if (sockets[1].revents != 0)
                return false;
            // An error or a hang-up is ready too: the next call reports it.
            if (sockets[0].revents != 0)
                return true;
            if (ready == 0 && left.count() == 0)
                return false;
        }
    }

    void address(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_storage where{};
        socklen_t length = sizeof where;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes the generic form.
        auto* generic = reinterpret_cast<sockaddr*>(&where);
        if (query(m_socket, generic, &length) != 0 ||
            getnameinfo(generic, length, host.data(), host.size(), service.data(), service.size(),
                        NI_NUMERICHOST | NI_NUMERICSERV) != 0)
            return;
        ip = host.data();
        port = std::atoi(service.data());
    }

    const socket_t m_socket;
    const int m_stopped;
    const std::size_t m_mostRequestBytes;
    const Clock::time_point m_begin;
    const Clock::time_point m_sent;
    const Clock::time_point m_finished;
    std::array<char, kReadChunk> m_buffer{};
    std::size_t m_next = 0;
    std::size_t m_filled = 0;
    std::size_t m_received = 0;
    bool m_ended = false;
};

} // namespace

Transport::Transport(const Patience& patience, std::size_t mostRequestBytes)
    : m_patience(patience), m_mostRequestBytes(mostRequestBytes), m_stopped(eventfd(0, EFD_CLOEXEC))
{
    if (m_stopped < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make the server's stop signal");
    new_task_queue = [] { return new Workers(kMostWorkers); };
}

Transport::~Transport()
{
    ::close(m_stopped);
}

void Transport::deepenBacklog()
{
    // Listening again on a listening socket only sets its queue's length.
    ::listen(svr_sock_, SOMAXCONN);
}

void Transport::stopWaiting()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_stopped, &one, sizeof one);
}

bool Transport::process_and_close_socket(socket_t socket)
{
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    bool served = false;
    {
        Connection connection(socket, m_stopped, t_accepted, m_patience, m_mostRequestBytes);
        bool closed = false;
        // One request a connection: the reply says so, and an idle connection holds nothing afterwards.
        served = connection.begins() && process_request(connection, true, closed, nullptr);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

} // namespace server
