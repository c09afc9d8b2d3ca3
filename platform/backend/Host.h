#pragma once

#include "platform/backend/LogAnalytics.h"
#include "platform/backend/NativeBridge.h"
#include "platform/backend/Png.h"

#include <memory>

namespace platform {

class Application;

/// What every host does alike: it installs the services, runs an application frame by frame, and leaves the engine
/// as new when it dies. Only one may live at a time.
class Host {
public:
    struct Setup {
        std::string assetFolder;
        std::string saveFolder;
        std::string deviceId;
        /// The network query answers false, and every request fails.
        bool offline = false;
    };

    /// The clock and the audio device must outlive the host.
    Host(const Setup& setup, Clock& clock, AudioDevice& audio);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// False when the launch failed; `failure()` then says why.
    bool launch(std::unique_ptr<Application> application);
    /// False once the game has asked to leave or has failed.
    bool isRunning() const;
    /// Delivers the server's replies and lets time pass. Does nothing in the background or when no longer running.
    void runFrame(float seconds);
    void waitForReplies();

    /// Going to the background ends all touches. Asking for the present state does nothing.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return m_inBackground; }

    NativeBridge& bridge() { return m_bridge; }

private:
    PngDecoder m_images;
    std::unique_ptr<GlyphRasterizer> m_glyphs;
    std::unique_ptr<HttpTransport> m_http;
    NativeBridge m_bridge;
    LogAnalytics m_analytics;
    std::unique_ptr<Application> m_application;
    bool m_inBackground = false;
};

/// The folder "assets" beside the folder that holds the running program.
std::string defaultAssetFolder();

} // namespace platform
