// The server against clients that are slow, idle or gone, over raw loopback sockets.

#include "platform/backend/TemporaryFolder.h"
#include "server/Server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A client socket, connected on loopback.
class Socket {
public:
    explicit Socket(int port, int receiveBuffer = 0) : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // Set before connecting, because TCP settles the scale of its receive window during the
        // handshake. A small buffer soon fills when the client does not read, and the server's
        // sending stalls.
        if (receiveBuffer > 0)
            setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes the generic form.
        m_connected = connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    // Leaves -1 behind so that only one of the two objects closes the descriptor. The vector of
    // stalled sockets needs this move when it grows.
    Socket(Socket&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)), m_connected(other.m_connected) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket()
    {
        if (m_socket >= 0)
            close(m_socket);
    }

    bool connected() const { return m_connected; }
    // MSG_NOSIGNAL keeps a write to a connection that the server has closed from ending the test
    // program with SIGPIPE. The result is ignored, as closedByServer() finds out about the
    // closing.
    void send(std::string_view bytes) const { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Whether the server has closed the connection; what it sent before is read and dropped.
    bool closedByServer() const
    {
        std::array<char, 4096> bytes{};
        for (;;) {
            // Never blocks. The end of the stream shows only after all earlier bytes are read,
            // hence the loop.
            const ssize_t count = recv(m_socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
            // Zero is an orderly close, and errors such as a reset count as closed too. EAGAIN
            // means that the connection is open with nothing to read now.
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
                return true;
            if (count < 0)
                return false;
        }
    }

    /// Whether the reply that comes begins so, within a second.
    bool replyBegins(std::string_view start) const
    {
        std::string reply;
        pollfd ready{.fd = m_socket, .events = POLLIN};
        std::array<char, 256> bytes{};
        // A reply may arrive in pieces, so they are gathered until there is enough to compare.
        // Silence, a close or an error leaves the text short, and the comparison fails.
        while (reply.size() < start.size() && poll(&ready, 1, 1000) > 0) {
            const ssize_t count = recv(m_socket, bytes.data(), bytes.size(), 0);
            if (count <= 0)
                break;
            reply.append(bytes.data(), static_cast<std::size_t>(count));
        }
        return reply.starts_with(start);
    }

private:
    int m_socket;
    bool m_connected = false;
};

int portOf(const std::string& url)
{
    const std::size_t colon = url.rfind(':');
    return std::stoi(url.substr(colon + 1, url.find('/', colon) - colon - 1));
}

class SlowClients : public testing::Test {
protected:
    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void start(server::Patience patience = {})
    {
        std::string error;
        // The server's clock stands still at one moment, yet the time-outs still run: they do not
        // depend on it.
        m_server = server::Server::start({.databaseFile = m_folder.path() + "/server.db",
                                          .playersFile = std::string(ZORAD_ASSET_DIR) + server::kPlayersAsset,
                                          .salt = "pepper",
                                          .clock = [] { return 1'800'000'000; },
                                          .patience = patience},
                                         error);
        ASSERT_TRUE(m_server) << error;
        m_port = portOf(m_server->url());
    }

    // Declared before the server and so destroyed after it, which keeps the folder in place while
    // the database is in use.
    const platform::TemporaryFolder m_folder;
    std::unique_ptr<server::Server> m_server;
    int m_port = 0;
};

// Lacks the blank line that ends the headers, so the server has to go on waiting for more.
constexpr std::string_view kHead = "POST /zorad/searchUser.jsp HTTP/1.1\r\nHost: 127.0.0.1\r\n";
// The headers are complete and promise 12000 bytes of body, far more than any test sends.
constexpr std::string_view kUploadHead =
    "POST /zorad/updateInfoEncoderEX.jsp HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 12000\r\n\r\n";
constexpr std::string_view kTopList =
    "GET /zorad/TopList.jsp?uid=1&UserName=200001&Index=0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

TEST_F(SlowClients, FiftyStalledConnectionsLeaveTheOthersServed)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Far below every time-out: a request that waits for a worker to come free takes longer.
    constexpr auto kAnswerBound = 2s;

    // Idle ones; ones that trickle their headers, or a body, a byte at a time; ones that never read their reply.
    std::vector<Socket> stalled;
    // Points into stalled, so it is filled only after that vector has stopped growing; a
    // reallocation would leave the pointers dangling.
    std::vector<const Socket*> trickling;
    for (int index = 0; index < 50; ++index) {
        // Fifty sockets make 13 each of kinds 0 and 1 and 12 each of kinds 2 and 3, so 25 of them
        // trickle.
        const int kind = index % 4;
        stalled.emplace_back(m_port, kind == 3 ? 1024 : 0);
        ASSERT_TRUE(stalled.back().connected());
    }
    for (std::size_t index = 0; index < stalled.size(); ++index) {
        const std::size_t kind = index % 4;
        if (kind == 1 || kind == 2)
            trickling.push_back(&stalled[index]);
        stalled[index].send(std::array<std::string_view, 4>{"", kHead, kUploadHead, kTopList}[kind]);
    }
    // Uses trickling and the sockets by reference. Being declared after them, the thread is
    // stopped and joined first even when an ASSERT leaves the test early.
    std::jthread trickler([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const Socket* socket : trickling)
                socket->send("a");
            std::this_thread::sleep_for(200ms);
        }
    });
    // Gives the server time to take up the stalled connections before the first ordinary request.
    std::this_thread::sleep_for(300ms);

    httplib::Client client("127.0.0.1", m_port);
    client.set_connection_timeout(kAnswerBound);
    client.set_read_timeout(kAnswerBound);
    for (int request = 0; request < 20; ++request) {
        const auto began = Clock::now();
        const auto reply = request % 2 == 0 ? client.Get("/zorad/serverTime.jsp")
                                            : client.Post("/zorad/searchUser.jsp", "UserID=200001",
                                                          "application/x-www-form-urlencoded");
        const auto took = Clock::now() - began;
        // Must stop the test on failure, since the next line reads through the reply.
        ASSERT_TRUE(reply) << "request " << request << ": " << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        EXPECT_LT(took, kAnswerBound) << "request " << request;
        std::this_thread::sleep_for(100ms);
    }

    trickler.request_stop();
    trickler.join();
    // The stalled connections are still open: stopping does not wait for them.
    const auto stopping = Clock::now();
    // Destroys the server while the stalled sockets are still in scope, so their connections are
    // open throughout the timing.
    m_server.reset();
    EXPECT_LT(Clock::now() - stopping, kAnswerBound);
}

TEST_F(SlowClients, AreCutOffWhenTheyTakeTooLong)
{
    // The three limits lie far enough apart to tell from the elapsed time which one closed the
    // connection.
    constexpr server::Patience kPatience{.toBegin = 400ms, .toSend = 1200ms, .toFinish = 3s};
    ASSERT_NO_FATAL_FAILURE(start(kPatience));
    struct Case {
        const char* what;
        std::string_view opening;
        /// Sent a byte every 100 ms.
        std::string trickle;
        std::chrono::milliseconds cut;
    };
    // A hundred bytes at 100 ms each last 10 s, longer than the loop below runs, so no cut comes
    // from a client that has run out of bytes. The second case sends its first byte at once, so
    // toSend applies and not toBegin.
    const Case cases[] = {
        {"a connection that sends nothing", "", "", kPatience.toBegin},
        {"a request line that trickles in", "", std::string(kHead) + std::string(100, 'a'), kPatience.toSend},
        {"headers that trickle in", kHead, std::string(100, 'a'), kPatience.toSend},
        {"a body that trickles in", kUploadHead, std::string(100, 'E'), kPatience.toSend},
    };
    for (const Case& slow : cases) {
        const Socket socket(m_port);
        socket.send(slow.opening);
        const auto began = Clock::now();
        std::size_t sent = 0;
        // Gives up after 3 s + 2 s, so a server that never closes fails the upper bound below and
        // does not hang the test.
        while (!socket.closedByServer() && Clock::now() - began < kPatience.toFinish + 2s) {
            if (sent < slow.trickle.size())
                socket.send(slow.trickle.substr(sent++, 1));
            std::this_thread::sleep_for(100ms);
        }
        const auto lasted = Clock::now() - began;
        // The server may start counting slightly before began is read, hence the 100 ms of slack.
        // For toSend the accepted range is 1.1 s to 2.2 s, which stays below toFinish at 3 s.
        EXPECT_GT(lasted, slow.cut - 100ms) << slow.what;
        EXPECT_LT(lasted, slow.cut + 1s) << slow.what;
    }

    // A request that takes its time but comes whole within the patience is answered.
    const Socket patient(m_port);
    // The pieces leave after about 300, 600 and 900 ms: the first within toBegin at 400 ms, the
    // last within toSend at 1200 ms.
    for (const std::string_view piece : {"GET /zorad/serverTime.jsp HTTP/1.1\r\n", "Host: 127.0.0.1\r\n", "\r\n"}) {
        std::this_thread::sleep_for(300ms);
        patient.send(piece);
    }
    EXPECT_TRUE(patient.replyBegins("HTTP/1.1 200 OK\r\n"));
}

} // namespace
