#include "platform/base/Http.h"
#include "platform/backend/HeadlessHost.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

namespace platform {
namespace {

using namespace std::chrono_literals;

class HttpTest : public testing::Test {
protected:
    HttpTest()
    {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.method + " " + request.get_param_value("name") + " " + request.body,
                                 "text/plain");
        };
        m_server.Get("/echo", echo).Post("/echo", echo);
        m_server.Get("/nobody", [](const auto&, httplib::Response& response) { response.status = 401; });
        // May be requested once per test: a promise can be set once and gives out one future.
        m_server.Get("/slow", [this](const auto&, auto&) {
            slowRequestArrived.set_value();
            m_testOver.get_future().wait();
        });
        // Binding comes before the thread starts, so the port is known to url() at once. The loop
        // below waits until the server runs, since the destructor's stop() needs a running server
        // to end the thread.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~HttpTest() override
    {
        // Must come first: a slow handler still waiting would keep the server's thread from
        // finishing, and join() would hang.
        m_testOver.set_value();
        m_server.stop();
        m_thread.join();
    }

    std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", m_port, path); }
    void send(HttpRequest request)
    {
        // Replies must come on the thread that sent the request, which is why the vector needs no
        // lock.
        HttpClient::shared().send(std::move(request), [this, sender = std::this_thread::get_id()](const auto& reply) {
            EXPECT_EQ(std::this_thread::get_id(), sender);
            replies.push_back(reply);
        });
    }

    std::vector<HttpResponse> replies;
    std::promise<void> slowRequestArrived;

private:
    httplib::Server m_server;
    std::promise<void> m_testOver;
    std::thread m_thread;
    int m_port = 0;
};

TEST_F(HttpTest, EachReplyComesOnceOnALaterFrame)
{
    HeadlessHost host;
    // The 1 is a body, which a GET does not send: the echoed line ends in a bare space. %26
    // reaches the server as part of the name and not as a separator.
    send({HttpMethod::Get, url("echo?name=a%26b"), "1"});
    send({HttpMethod::Post, url("echo?"), "name=%E5%8B%87"});
    send({HttpMethod::Get, url("nobody")});
    send({HttpMethod::Get, "http://127.0.0.1:1/closed"});
    send({HttpMethod::Get, "file:///proc/self/status"});
    host.step();
    // Even requests that fail at once are not answered on the first frame.
    EXPECT_TRUE(replies.empty());
    host.step();
    EXPECT_EQ(replies.size(), 5u);
    // Further frames must not deliver a reply twice.
    host.step(5);

    ASSERT_EQ(replies.size(), 5u);
    EXPECT_TRUE(replies[0].succeeded());
    EXPECT_EQ(replies[0].body, "GET a&b ");
    // The body travels unchanged, while the server decodes the form field from it.
    EXPECT_EQ(replies[1].body, "POST 勇 name=%E5%8B%87");
    EXPECT_FALSE(replies[2].succeeded());
    EXPECT_EQ(replies[2].status, 401);
    // Without an answer from a server the status is 0; an answered failure keeps its own, such as
    // 401.
    EXPECT_EQ(replies[3].status, 0);
    EXPECT_EQ(replies[4].body, "");
}

TEST_F(HttpTest, OfflineEveryRequestFailsAndAHandlerMaySendAgain)
{
    HeadlessHost host({.offline = true});
    EXPECT_EQ(host.bridge().call(bridge::kIsNetworkAvailable, {}), 0);
    // Only the second request records its reply. Two frames answer the first, whose handler sends
    // again, and two more answer the second.
    HttpClient::shared().send({HttpMethod::Get, url("echo")}, [&](const auto&) { send({.url = url("echo")}); });
    host.step(2);
    EXPECT_TRUE(replies.empty());
    host.step(2);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].succeeded());
}

TEST_F(HttpTest, ASlowServerHoldsUpNeitherOtherRequestsNorQuitting)
{
    const auto start = std::chrono::steady_clock::now();
    {
        // Frames no longer wait for replies, so the loop below polls, for about ten seconds at
        // least before giving up.
        HeadlessHost host({.waitsForReplies = false});
        send({HttpMethod::Get, url("slow")});
        ASSERT_EQ(slowRequestArrived.get_future().wait_for(20s), std::future_status::ready);
        send({HttpMethod::Get, url("echo")});
        for (int frame = 0; frame < 2000 && replies.empty(); ++frame) {
            std::this_thread::sleep_for(5ms);
            host.step();
        }
    }
    // The slow request would time out after a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 40s);
    // The one reply is the echo. Closing the host while the slow request hung neither waited for
    // it nor called its handler.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].succeeded());
}

} // namespace
} // namespace platform
