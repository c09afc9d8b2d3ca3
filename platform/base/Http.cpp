#include "platform/base/Http.h"

#include "platform/base/Log.h"
#include "platform/base/Services.h"

namespace platform {
namespace {

constexpr int kReadTimeoutSeconds = 30;

} // namespace

HttpClient& HttpClient::shared()
{
    static HttpClient client;
    return client;
}

void HttpClient::purge()
{
    // The ids run on, so that a late reply cannot be taken for a new request's.
    HttpClient& client = shared();
    client.m_connectTimeoutSeconds = kDefaultConnectTimeoutSeconds;
    // A handler's captures may send as they die.
    while (!client.m_pending.empty())
        std::exchange(client.m_pending, {});
}

void HttpClient::send(HttpRequest request, ReplyHandler handler)
{
    request.connectTimeoutSeconds = m_connectTimeoutSeconds;
    request.readTimeoutSeconds = kReadTimeoutSeconds;
    Pending& pending = m_pending[++m_lastId];
    pending.handler = std::move(handler);
    if (HttpTransport* transport = services().http)
        transport->start(m_lastId, std::move(request));
    else
        pending.response = HttpResponse{.error = "no network"};
}

void HttpClient::deliverReplies()
{
    if (m_pending.empty())
        return;
    if (HttpTransport* transport = services().http) {
        for (auto& [id, response] : transport->takeFinished()) {
            if (const auto found = m_pending.find(id); found != m_pending.end())
                found->second.response = std::move(response);
        }
    }

    std::vector<HttpRequestId> ready;
    for (auto& [id, pending] : m_pending) {
        if (!std::exchange(pending.sentThisFrame, false) && pending.response)
            ready.push_back(id);
    }

    // Handlers may send or purge, so each entry is looked up anew.
    for (const HttpRequestId id : ready) {
        const auto entry = m_pending.extract(id);
        if (!entry)
            continue;
        const Pending& pending = entry.mapped();
        if (!pending.response->error.empty())
            logWarning("request failed: {}", pending.response->error);
        if (pending.handler)
            pending.handler(*pending.response);
    }
}

} // namespace platform
