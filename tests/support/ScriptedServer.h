/*
 * Swaps itself in as the game's HTTP transport when built and puts the former one back when
 * destroyed, so two of these must end in the reverse order of their making. Each request is
 * recorded first; one with a prepared answer is queued here and never reaches the real transport,
 * and the rest pass through.
 */
#pragma once

#include "platform/base/Http.h"
#include "platform/base/Services.h"

#include <algorithm>

namespace game {

/// Stands between the game and its server while it lives, and answers chosen paths in the server's place.
class ScriptedServer : public platform::HttpTransport {
public:
    ScriptedServer() : m_real(std::exchange(platform::services().http, this)) {}
    ~ScriptedServer() override { platform::services().http = m_real; }

    /// Status 0 is a lost connection.
    void answer(const std::string& path, int status, std::string body = {})
    {
        m_answers[path] = {status, std::move(body), {}};
    }
    void mend() { m_answers.clear(); }
    int requestsTo(std::string_view path) const
    {
        return static_cast<int>(std::ranges::count_if(m_urls, [&](const std::string& url) { return asks(url, path); }));
    }

    /// The request as the game handed it over, with its time-out.
    const platform::HttpRequest& lastRequest() const { return m_last; }

    void start(platform::HttpRequestId id, platform::HttpRequest request) override
    {
        m_urls.push_back(request.url);
        m_last = request;
        // The first match in path order wins. The answer is copied into the queue now, so a later
        // `answer` or `mend` doesn't change it.
        for (const auto& [path, response] : m_answers) {
            if (asks(request.url, path)) {
                m_finished.emplace_back(id, response);
                return;
            }
        }
        m_real->start(id, std::move(request));
    }
    Finished takeFinished() override
    {
        Finished finished = m_real->takeFinished();
        // Prepared answers come after the real ones and are handed out once, on the next call.
        finished.insert(finished.end(), m_finished.begin(), m_finished.end());
        m_finished.clear();
        return finished;
    }
    void waitUntilIdle() override { m_real->waitUntilIdle(); }

private:
    static bool asks(std::string_view url, std::string_view path)
    {
        return url.find("/" + std::string(path) + ".jsp") != std::string_view::npos;
    }

    platform::HttpTransport* m_real;
    std::map<std::string, platform::HttpResponse> m_answers;
    std::vector<std::string> m_urls;
    platform::HttpRequest m_last;
    Finished m_finished;
};

} // namespace game
