#pragma once

#include "online/NetManager.h"
#include "online/OnlineState.h"
#include "platform/base/Json.h"
#include "tests/support/GameTest.h"

namespace game {

/// A new hero on the test field, who calls the client's operations directly.
class OnlineTest : public FieldTest {
protected:
    static OnlineState& online() { return *world().online; }

    NetReply heard()
    {
        return NetReply([this](const platform::HttpResponse& reply) { m_reply = reply; });
    }
    /// Ticks until every request, and every one that its reply sends, is answered.
    const platform::HttpResponse& settle()
    {
        EXPECT_TRUE(tickUntil([] { return platform::HttpClient::shared().pendingCount() == 0; }));
        return m_reply;
    }
    static void become(const std::string& userId) { online().self->UserID = online().ownFriendEntry->UserID = userId; }

private:
    platform::HttpResponse m_reply;
};

} // namespace game
