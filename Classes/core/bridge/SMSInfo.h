#pragma once

#include <map>
#include <string>

namespace game {

/// The services of the app around the game. A method that the app lacks is logged and skipped, and answers false.
/// Texts are UTF-8.
class SMSInfo {
public:
    /// What the exit buttons give to `Game_About`.
    static constexpr int kExitCode = 1001;

    static SMSInfo& sharedSMSInfo();

    /// Leaves the game through the app's own exit flow.
    void Game_About(int code);
    /// The distribution channel's hook: 0 when the pause screen has opened, 1 when it has closed.
    void checkPauseBaidu(int flag);
    bool isMusicOn();
    bool isNetWorkConnected();

    void addAEvent(const std::string& name, const std::map<std::string, std::string>& params);
    void addAStartMission(const std::string& name);
    void addAEndMission(const std::string& name);
    void addAStartLevel(const std::string& name);
    void addAEndLevel(const std::string& name);
};

} // namespace game
