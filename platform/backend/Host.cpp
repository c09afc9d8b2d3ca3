/*
 * Connects the engine to its surroundings for as long as one game runs. Construction sets the
 * folders and publishes the services, `launch` takes over the application, and `runFrame` delivers
 * replies and then steps the director. A recorded failure or the director's end stops the frames.
 * Destruction clears the shared engine state, so that another host can follow.
 */
#include "platform/backend/Host.h"

#include "platform/armature/ArmatureRegistry.h"
#include "platform/backend/CurlTransport.h"
#include "platform/backend/Glyphs.h"
#include "platform/base/Audio.h"
#include "platform/base/Failure.h"
#include "platform/scene/Application.h"
#include "platform/scene/Director.h"
#include "platform/ui/Animations.h"

#include <filesystem>

namespace platform {
namespace {

void resetEngine()
{
    HttpClient::purge();
    ui::Animations::purge();
    Director::reset();
    ArmatureRegistry::shared().purge();
    drainFramePool();
}

} // namespace

Host::Host(const Setup& setup, Clock& clock, AudioDevice& audio)
    : m_glyphs(createGlyphRasterizer()), m_http(setup.offline ? nullptr : createCurlTransport()),
      m_analytics(setup.deviceId)
{
    files::setAssetFolder(setup.assetFolder);
    files::setWritableFolder(setup.saveFolder);
    m_bridge.setNetworkAvailable(!setup.offline);
    // A failure left from before would keep `isRunning` false from the start.
    clearFailure();
    // These are pointers to this object's members and to the caller's clock and audio, which must
    // outlive the host.
    services() = {.clock = &clock,
                  .images = &m_images,
                  .glyphs = m_glyphs.get(),
                  .audio = &audio,
                  .http = m_http.get(),
                  .bridge = &m_bridge,
                  .analytics = &m_analytics};
}

Host::~Host()
{
    // The scene leaves while the game still stands; then goes whatever the game's own end has left behind.
    resetEngine();
    m_application.reset();
    resetEngine();
    Audio::purge();
    clearFailure();
    // Withdrawn last, since the application's end and the purges above may still use the services.
    services() = {};
}

bool Host::launch(std::unique_ptr<Application> application)
{
    m_application = std::move(application);
    // The general message is recorded only when the application has left no failure of its own.
    // The application is kept even then, and goes with the host.
    if (!m_application->onLaunch() && !failure())
        fail("the game could not start");
    return !failure();
}

bool Host::isRunning() const
{
    return !failure() && !Director::shared().hasEnded();
}

void Host::runFrame(float seconds)
{
    if (!isRunning() || m_inBackground)
        return;
    // Replies come before the step, so the scene can act on them in the same frame. In the
    // background they wait.
    HttpClient::shared().deliverReplies();
    Director::shared().step(seconds);
}

void Host::waitForReplies()
{
    // Waits for the transport alone; delivery is left to the next `runFrame`. Offline there is no
    // transport, and this returns at once.
    if (m_http)
        m_http->waitUntilIdle();
}

void Host::setInBackground(bool inBackground)
{
    // Stores the new value and compares the old one, so the application hears only of real
    // changes.
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    if (inBackground)
        Director::shared().touches().cancelAll();
    if (m_application)
        inBackground ? m_application->onEnterBackground() : m_application->onEnterForeground();
}

// For a program at /opt/game/bin/game this gives /opt/game/assets. If the link cannot be read, the
// path is empty and the result is the relative folder "assets".
std::string defaultAssetFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

} // namespace platform
