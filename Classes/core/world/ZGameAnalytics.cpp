/*
 * Reports named events, mission progress and the player's level to the analytics service and
 * SMSInfo. The service may be absent, so its use is guarded, while events and missions reach
 * SMSInfo regardless. The level goes to the service alone.
 */
#include "core/world/ZGame.h"

#include "core/bridge/SMSInfo.h"
#include "core/items/ItemIds.h"
#include "platform/base/Analytics.h"
#include "platform/base/Services.h"

namespace game {

using platform::Analytics, platform::services;

void ZGame::addATalkingData(std::string_view name, int number)
{
    // A number of -1 means none: "boss" stays "boss", while "boss" with 3 becomes "boss_3".
    const std::string event = number == -1 ? std::string(name) : fmt::format("{}_{}", name, number);
    const Analytics::Parameters parameters{{event, event}};
    if (Analytics* analytics = services().analytics)
        analytics->recordEvent(event, parameters);
    SMSInfo::sharedSMSInfo().addAEvent(event, parameters);
}

void ZGame::addATalkingDataMission(int missionState, std::string_view name)
{
    const std::string mission(name);
    Analytics* analytics = services().analytics;
    // Mission states other than accepted and completed are reported to neither side.
    if (missionState == toInt(MissionState::Accepted)) {
        if (analytics)
            analytics->beginMission(mission);
        SMSInfo::sharedSMSInfo().addAStartMission(mission);
    } else if (missionState == toInt(MissionState::Completed)) {
        if (analytics)
            analytics->completeMission(mission);
        SMSInfo::sharedSMSInfo().addAEndMission(mission);
    }
}

void ZGame::addATalkingDataWithLevel(int level)
{
    if (Analytics* analytics = services().analytics) {
        analytics->setAccount(analytics->deviceId());
        analytics->setAccountType(Analytics::kAnonymousAccount);
        analytics->setAccountLevel(level);
    }
}

} // namespace game
