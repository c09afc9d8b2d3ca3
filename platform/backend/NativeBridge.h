#pragma once

#include "platform/base/Analytics.h"
#include "platform/base/Bridge.h"

namespace platform {

/// Answers the game's calls to its app in C++, for hosts that have no Java side.
class NativeBridge : public Bridge {
public:
    std::optional<int> call(const BridgeMethod& method, const std::vector<BridgeArgument>& arguments) override;

    void setNetworkAvailable(bool available) { m_networkAvailable = available; }
    /// What the game passed when it asked to leave.
    std::optional<int> exitCode() const { return m_exitCode; }

private:
    int drawTextInRegion(const std::vector<BridgeArgument>& arguments);

    bool m_networkAvailable = true;
    std::optional<int> m_exitCode;
};

/// Analytics that go to the log and nowhere else.
class LogAnalytics : public Analytics {
public:
    explicit LogAnalytics(std::string deviceId) : m_deviceId(std::move(deviceId)) {}

    std::string deviceId() override { return m_deviceId; }
    void setAccount(const std::string& accountId) override;
    void setAccountType(int type) override;
    void setAccountLevel(int level) override;
    void beginMission(const std::string& name) override;
    void completeMission(const std::string& name) override;
    void recordEvent(const std::string& name, const Parameters& parameters) override;

private:
    std::string m_deviceId;
};

} // namespace platform
