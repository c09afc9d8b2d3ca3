/*
 * Writes each analytics call to the log as one info line, with no state kept between calls and no
 * check on the values.
 */
#include "platform/backend/LogAnalytics.h"

#include "platform/base/Log.h"

#include <fmt/core.h>

namespace platform {

void LogAnalytics::setAccount(const std::string& accountId)
{
    logInfo("analytics: account {}", accountId);
}

void LogAnalytics::setAccountType(int type)
{
    logInfo("analytics: account type {}", type);
}

void LogAnalytics::setAccountLevel(int level)
{
    logInfo("analytics: level {}", level);
}

void LogAnalytics::beginMission(const std::string& name)
{
    logInfo("analytics: mission begun {}", name);
}

void LogAnalytics::completeMission(const std::string& name)
{
    logInfo("analytics: mission completed {}", name);
}

void LogAnalytics::recordEvent(const std::string& name, const Parameters& parameters)
{
    // Each pair brings its own leading space, so an event without parameters ends right after its
    // name, while level=3 and mode=1 are appended as " level=3 mode=1".
    std::string details;
    for (const auto& [key, value] : parameters)
        details += fmt::format(" {}={}", key, value);
    logInfo("analytics: event {}{}", name, details);
}

} // namespace platform
