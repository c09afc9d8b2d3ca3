#pragma once

#include <map>
#include <string>

namespace platform {

/// The host's analytics service. Texts are UTF-8.
class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    static constexpr int kAnonymousAccount = 0;

    virtual ~Analytics() = default;

    /// The same text on every run of one installation.
    virtual std::string deviceId() = 0;

    virtual void setAccount(const std::string& accountId) = 0;
    virtual void setAccountType(int type) = 0;
    virtual void setAccountLevel(int level) = 0;
    virtual void beginMission(const std::string& name) = 0;
    virtual void completeMission(const std::string& name) = 0;
    virtual void recordEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace platform
