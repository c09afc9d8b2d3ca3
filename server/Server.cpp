/*
 * Serves the game's HTTP requests from a listener thread and passes them to one `Service`, whose
 * text becomes the reply. The constructor registers the routes, `listen` binds the port before it
 * starts the thread, and the destructor joins that thread before the members go. GET and POST
 * differ in where the form text comes from; both end in `HttpServer::answer`, which runs the
 * service under a mutex and turns exceptions into statuses.
 */
#include "server/Server.h"

#include "server/Service.h"
#include "server/Transport.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

constexpr std::string_view kBasePath = "/zorad";
/// A full upload is some 12 KB.
constexpr std::size_t kMaxBodyBytes = 128 << 10;
/// The request line and the headers: the game's come to some 300 bytes.
constexpr std::size_t kMaxHeadBytes = 16 << 10;
constexpr std::size_t kSaltLength = 19;

std::string randomSalt()
{
    std::random_device device;
    // Both ends are included, so a salt is printable ASCII without spaces.
    std::uniform_int_distribution<int> printable('!', '~');
    std::string salt(kSaltLength, ' ');
    std::ranges::generate(salt, [&] { return static_cast<char>(printable(device)); });
    return salt;
}

class HttpServer : public Server {
public:
    explicit HttpServer(Options options)
        : m_options(std::move(options)), m_http(m_options.patience, kMaxHeadBytes + kMaxBodyBytes)
    {
        setUpRoutes();
    }

    ~HttpServer() override
    {
        // Without a thread, as when `listen` threw on its way, there is nothing to stop.
        if (!m_listener.joinable())
            return;
        // Connections that wait for a client also poll this signal and give up at once; otherwise
        // the join could last until their deadlines.
        m_http.stopWaiting();
        // A stop that comes before the listener has begun would be lost.
        while (!m_http.is_running() && !m_listenerEnded)
            std::this_thread::yield();
        m_http.stop();
        m_listener.join();
    }

    void listen()
    {
        // Opened before the port is bound, so that a database that fails to open ends the start
        // before a client can connect.
        if (!m_options.opensOnDemand)
            m_service.emplace(m_options);
        // For 0, `bind_to_any_port` returns the port it got, or -1. The other branch turns its
        // failure into -1 too, so the message below has to quote the port from the options.
        m_port = m_options.port;
        if (m_port == 0)
            m_port = m_http.bind_to_any_port(m_options.host);
        else if (!m_http.bind_to_port(m_options.host, m_port))
            m_port = -1;
        if (m_port < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", m_options.host, m_options.port));
        m_http.deepenBacklog();
        m_listener = std::thread([this] {
            m_http.listen_after_bind();
            // Set even when accepting fails at once; the destructor's loop would otherwise wait
            // forever for a server that never runs.
            m_listenerEnded = true;
        });
    }

    std::string url() const override { return fmt::format("http://{}:{}{}", m_options.host, m_port, kBasePath); }
    const std::string& salt() const override { return m_options.salt; }

private:
    void setUpRoutes()
    {
        m_http.set_payload_max_length(kMaxBodyBytes);
        // By default the library would share a port that is taken.
        m_http.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        m_http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if ((request.method == "GET" || request.method == "POST") && request.ranges.empty() &&
                !request.is_multipart_form_data())
                return httplib::Server::HandlerResponse::Unhandled;
            // The library would cut even the refusal to the ranges, without checking them.
            const_cast<httplib::Request&>(request).ranges.clear();
            response.status = status::kBadRequest;
            return httplib::Server::HandlerResponse::Handled;
        });

        // Doubled braces are fmt's escape: the pattern is `/zorad/(.{1,64})`. The dot matches
        // slashes too, so `friendSystems/addFriends.jsp` arrives whole as `matches[1]`.
        const std::string anyPath = fmt::format("{}/(.{{1,64}})", kBasePath);
        m_http.Get(anyPath, [this](const httplib::Request& request, httplib::Response& response) {
            const std::size_t mark = request.target.find('?');
            answer(Method::Get, request, mark == std::string::npos ? "" : request.target.substr(mark + 1), response);
        });
        // The library's own form reader stops at 8 KB, and its limit on bodies overlooks chunked ones.
        m_http.Post(anyPath, [this](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
            std::string body;
            // The size is tested after appending: 131,072 bytes pass, one more stops the reading.
            // A body above the limit thus tells an oversized request from a read that failed for
            // another reason.
            if (read([&](const char* bytes, std::size_t count) {
                    return body.append(bytes, count).size() <= kMaxBodyBytes;
                }))
                answer(Method::Post, request, body, response);
            else if (body.size() > kMaxBodyBytes)
                response.status = status::kTooLarge;
        });
    }

    void answer(Method method, const httplib::Request& request, std::string_view form, httplib::Response& response)
    {
        constexpr const char* kType = "text/plain; charset=utf-8";
        try {
            const Form values(form);
            // `Service` takes one thread at a time, while the library calls this from several
            // workers. The lock also keeps two first requests from both opening the database.
            const std::lock_guard lock(m_mutex);
            // If opening throws, the optional stays empty and the next request tries again.
            if (!m_service)
                m_service.emplace(m_options);
            response.set_content(m_service->answer(method, request.matches[1].str(), values), kType);
        } catch (const Refusal& refusal) {
            response.status = refusal.status;
            response.set_content(refusal.reason, kType);
        } catch (const std::exception& error) {
            // The details go to stderr only; the client gets just the status.
            fmt::print(stderr, "zorad-server: {}\n", error.what());
            response.status = status::kServerError;
        }
    }

    // `m_service` keeps a reference to these options, so they are declared first and destroyed
    // last.
    const Options m_options;
    std::mutex m_mutex;
    std::optional<Service> m_service;
    Transport m_http;
    int m_port = 0;
    std::atomic<bool> m_listenerEnded = false;
    std::thread m_listener;
};

} // namespace

std::unique_ptr<Server> Server::start(Options options, std::string& error)
{
    try {
        auto server = std::make_unique<HttpServer>(std::move(options));
        server->listen();
        return server;
    } catch (const std::exception& problem) {
        error = problem.what();
        return nullptr;
    }
}

std::unique_ptr<Server> Server::startEmbedded(const std::string& assetFolder, const std::string& saveFolder,
                                              std::function<std::int64_t()> clock, std::uint64_t seed,
                                              std::string& error)
{
    // Because the database opens on demand, trouble with it shows up as a server error on a
    // request, not as a null result here.
    return start({.databaseFile = saveFolder + "/server.db",
                  .playersFile = assetFolder + kPlayersAsset,
                  .salt = randomSalt(),
                  .clock = std::move(clock),
                  .seed = seed,
                  .opensOnDemand = true},
                 error);
}

} // namespace server
