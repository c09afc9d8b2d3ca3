#pragma once

#include "server/Server.h"

#include <httplib.h>

namespace server {

/// The HTTP side of the server: a worker for each connection, started when one comes and ended after a rest, and
/// deadlines for every client, so that slow and idle ones cannot hold the workers that the others need.
class Transport : public httplib::Server {
public:
    /// At most this many connections are served at once; the next ones wait for a worker.
    static constexpr std::size_t kMostWorkers = 1024;

    /// A request, its headers and its body together, is cut off after `mostRequestBytes`.
    Transport(const Patience& patience, std::size_t mostRequestBytes);
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;
    ~Transport() override;

    /// After binding: lets a burst of connections wait to be accepted. The library's queue holds only a handful,
    /// and a client whose connection finds it full tries again only a second later.
    void deepenBacklog();
    /// Cuts every connection's wait short, for good, so that `stop` need not wait for slow clients.
    void stopWaiting();

private:
    bool process_and_close_socket(socket_t socket) override;

    const Patience m_patience;
    const std::size_t m_mostRequestBytes;
    /// Readable once the server stops.
    int m_stopped;
};

} // namespace server
