/*
 * Gives the app's bridge methods plain names; each call goes through callApp, which does the
 * logging for a failed one. The two questions take the int answer as a flag, anything but 0 being
 * yes.
 */
#include "core/bridge/SMSInfo.h"

#include "core/Engine.h"
#include "core/bridge/BridgeCall.h"

namespace game {

namespace bridge = platform::bridge;

SMSInfo& SMSInfo::sharedSMSInfo()
{
    // The class has no data members, so one object serves all callers.
    static SMSInfo stateless;
    return stateless;
}

void SMSInfo::Game_About(int code)
{
    callApp(bridge::kExitGame, {code});
}

void SMSInfo::checkPauseBaidu(int flag)
{
    callApp(bridge::kCheckPauseBaidu, {flag});
}

// GameManager's finishBoot applies the answer to the music, so no answer leaves the game muted.
bool SMSInfo::isMusicOn()
{
    const std::optional<int> answer = callApp(bridge::kIsMusicEnabled);
    if (!answer)
        logWarning("{} : {}", "isMusicOn", "get method error");
    return answer.value_or(0) != 0;
}

bool SMSInfo::isNetWorkConnected()
{
    return callApp(bridge::kIsNetworkAvailable).value_or(0) != 0;
}

void SMSInfo::addAEvent(const std::string& name, const std::map<std::string, std::string>& params)
{
    callApp(bridge::kAddAEvent, {name, params});
}

void SMSInfo::addAStartMission(const std::string& name)
{
    callApp(bridge::kAddAStartMission, {name});
}

void SMSInfo::addAEndMission(const std::string& name)
{
    callApp(bridge::kAddAEndMission, {name});
}

void SMSInfo::addAStartLevel(const std::string& name)
{
    callApp(bridge::kAddAStartLevel, {name});
}

void SMSInfo::addAEndLevel(const std::string& name)
{
    callApp(bridge::kAddAEndLevel, {name});
}

} // namespace game
