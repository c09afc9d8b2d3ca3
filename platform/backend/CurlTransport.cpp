/*
 * Runs HTTP requests through libcurl's multi interface on one worker thread, which the first
 * request starts. A request waits in a queue until the worker hands it to the library; once done,
 * its response joins a list that the caller takes whole. The queue, the list and the count of
 * unfinished requests are shared under one mutex, while the running transfers belong to the worker
 * until it has been joined.
 */
#include "platform/backend/CurlTransport.h"

#include "platform/backend/Owned.h"

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {
namespace {

constexpr std::size_t kMaxBodyBytes = 8 << 20;
constexpr int kIdleWaitMilliseconds = 60'000;

// Returning fewer bytes than were given makes the library end the transfer with a write error. A
// body over 8 << 20 = 8,388,608 bytes therefore comes out as an error, not as a body cut short.
std::size_t appendBody(char* bytes, std::size_t, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

bool isLoopback(std::string_view url)
{
    return url.starts_with("http://127.0.0.1") || url.starts_with("http://localhost");
}

/// One request on its way. The library points into it, so it must not move.
struct Transfer {
    Transfer(HttpRequestId requestId, HttpRequest sent) : id(requestId), request(std::move(sent))
    {
        CURL* easy = handle.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Quitting must not wait for a name server either.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // On a reused connection that has died the library would send again, and a gift could be taken twice.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
        // This limit covers the whole transfer, connecting included, hence the sum: with 5 seconds
        // to connect and 10 to read, the request ends after 15.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT,
                         static_cast<long>(request.connectTimeoutSeconds + request.readTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        if (isLoopback(request.url))
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (request.method == HttpMethod::Post) {
            // With a size given, the library does not look for a terminating zero. It does not
            // copy the data either, so `request` must hold it until the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.data.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.data.data());
        }
    }

    // A status such as 404 is still a success to the library and comes back with its body; `error`
    // is set when the transfer itself failed. The body is moved out, so call this once.
    HttpResponse response(CURLcode result)
    {
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body)};
    }

    HttpRequestId id;
    HttpRequest request;
    std::string body;
    // Declared last so that it is destroyed first, while the request and the body that it points
    // into still exist.
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};
};

class CurlTransport : public HttpTransport {
public:
    ~CurlTransport() override;

    void start(HttpRequestId id, HttpRequest request) override;
    Finished takeFinished() override;
    void waitUntilIdle() override;

private:
    void work(const std::stop_token& stop);
    void beginQueued();
    void collectFinished();

    Owned<CURLM, curl_multi_cleanup> m_multi;
    std::map<CURL*, std::unique_ptr<Transfer>> m_running; ///< The worker's alone.

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::vector<std::unique_ptr<Transfer>> m_queued;
    Finished m_finished;
    // Queued and running requests together. It falls only when the response is in `m_finished`, so
    // an idle transport has its responses ready to take.
    int m_unfinishedCount = 0;

    std::jthread m_worker;
};

CurlTransport::~CurlTransport()
{
    if (!m_multi)
        return;
    m_worker.request_stop();
    // The worker may be asleep in its poll for up to a minute, and the stop request alone does not
    // end that.
    curl_multi_wakeup(m_multi.get());
    m_worker.join();
    // An easy handle must leave the multi handle before it is cleaned up, which happens when
    // `m_running` is destroyed.
    for (const auto& [handle, transfer] : m_running)
        curl_multi_remove_handle(m_multi.get(), handle);
}

// `m_multi` is tested and created outside the lock, so the calls must come from one thread.
void CurlTransport::start(HttpRequestId id, HttpRequest request)
{
    // A run that never goes online starts no thread.
    if (!m_multi) {
        [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi.reset(curl_multi_init());
        m_worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    const std::lock_guard lock(m_mutex);
    m_queued.push_back(std::make_unique<Transfer>(id, std::move(request)));
    ++m_unfinishedCount;
    // If the worker is not polling just now, its next poll returns at once, so a request queued
    // right after `beginQueued` does not have to wait.
    curl_multi_wakeup(m_multi.get());
}

HttpTransport::Finished CurlTransport::takeFinished()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_finished, {});
}

void CurlTransport::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_unfinishedCount == 0; });
}

void CurlTransport::work(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        beginQueued();
        int runningCount = 0;
        curl_multi_perform(m_multi.get(), &runningCount);
        collectFinished();
        curl_multi_poll(m_multi.get(), nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
}

void CurlTransport::beginQueued()
{
    const std::lock_guard lock(m_mutex);
    for (std::unique_ptr<Transfer>& transfer : m_queued) {
        CURL* handle = transfer->handle.get();
        curl_multi_add_handle(m_multi.get(), handle);
        m_running.emplace(handle, std::move(transfer));
    }
    m_queued.clear();
}

void CurlTransport::collectFinished()
{
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &remaining)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        const std::unique_ptr<Transfer> transfer = std::move(m_running.extract(message->easy_handle).mapped());
        // Removing the handle invalidates the message, so the result is read first. The response
        // is also made before the lock is taken, which keeps the lock short.
        HttpResponse response = transfer->response(message->data.result);
        curl_multi_remove_handle(m_multi.get(), transfer->handle.get());

        const std::lock_guard lock(m_mutex);
        m_finished.emplace_back(transfer->id, std::move(response));
        --m_unfinishedCount;
        m_idle.notify_all();
    }
}

} // namespace

std::unique_ptr<HttpTransport> createCurlTransport()
{
    return std::make_unique<CurlTransport>();
}

} // namespace platform
