#pragma once

namespace platform {

/// The game as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Builds and runs the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace platform
