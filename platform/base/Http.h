#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// A POST sends it as a form text; a GET has no body on the wire.
    std::string data;
    /// The client fills these two in when it sends.
    int connectTimeoutSeconds = 0;
    int readTimeoutSeconds = 0;
};

struct HttpResponse {
    static constexpr int kStatusOk = 200;

    /// 0 when the exchange did not complete; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool succeeded() const { return status == kStatusOk; }
};

using HttpRequestId = std::uint64_t;

/// Carries requests to a server. Only the game thread calls it.
class HttpTransport {
public:
    using Finished = std::vector<std::pair<HttpRequestId, HttpResponse>>;

    virtual ~HttpTransport() = default;
    /// Returns at once. Every started request finishes exactly once.
    virtual void start(HttpRequestId id, HttpRequest request) = 0;
    virtual Finished takeFinished() = 0;
    /// Blocks until every started request has finished, for runs that must repeat exactly.
    virtual void waitUntilIdle() {}
};

/// Asynchronous requests over the host's transport. Without a transport every request fails.
class HttpClient {
public:
    using ReplyHandler = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();
    /// Drops the requests in flight; their handlers are destroyed and never called.
    static void purge();

    /// Holds for the requests that are sent from now on.
    void setConnectTimeout(int seconds) { m_connectTimeoutSeconds = seconds; }

    /// `handler` is called once, on the game thread and on a later frame. What it captures lives until then.
    void send(HttpRequest request, ReplyHandler handler);
    int pendingCount() const { return static_cast<int>(m_pending.size()); }

    /// The host calls this once a frame. Replies that are ready together come in the order of sending.
    void deliverReplies();

private:
    static constexpr int kDefaultConnectTimeoutSeconds = 30;

    struct Pending {
        ReplyHandler handler;
        std::optional<HttpResponse> response;
        bool sentThisFrame = true;
    };

    std::map<HttpRequestId, Pending> m_pending;
    HttpRequestId m_lastId = 0;
    int m_connectTimeoutSeconds = kDefaultConnectTimeoutSeconds;
};

} // namespace platform
