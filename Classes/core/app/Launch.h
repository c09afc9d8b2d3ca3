#pragma once

#include <memory>
#include <string>

namespace platform {
class Application;
}

namespace game {

/// What a host tells the game at launch.
struct Settings {
    /// The game server's base URL, with no slash at the end.
    std::string serverUrl;
    bool offline = false;
    /// Signs the player upload. The server knows it too; it is never sent and never logged.
    std::string salt;
};

/// The one way into the game for every host.
std::unique_ptr<platform::Application> createApplication(const Settings& settings);

} // namespace game
