/*
 * Holds the device id that is given once, at construction, and hands back a copy on request; the
 * account, mission and event calls use no state of the object and are defined in the source file.
 */
#pragma once

#include "platform/base/Analytics.h"

#include <utility>

namespace platform {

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
